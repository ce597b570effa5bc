#include "player/levels/SpecialOfferOverlay.h"

#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "slots/engine/SlotsGameController.h"

namespace {

using Gift = AWSResponseModels::LevelUpRewardBoosterDataModel;

struct Offer {
    std::optional<Gift::LevelUpBoosterDataModel> Gift::* booster;
    DateTime (PlayerDataManager::*expiry)() const;
    void (PlayerDataManager::*setExpiry)(DateTime);
    void (TopBarHUD::*showTimer)(DateTime);
    const char* eventName;
};

constexpr std::array<Offer, 3> offers{{
    {&Gift::exp, &PlayerDataManager::XPBoosterExpirationDate, &PlayerDataManager::SetXPBoosterExpirationDate,
     &TopBarHUD::UpdateXPBooster, "2x EXP Booster Hours"},
    {&Gift::drop, &PlayerDataManager::DropBoosterExpirationDate, &PlayerDataManager::SetDropBoosterExpirationDate,
     &TopBarHUD::UpdateDropBooster, "2x Drop Booster Hours"},
    {&Gift::diamond, &PlayerDataManager::DiamondBoosterExpirationDate,
     &PlayerDataManager::SetDiamondBoosterExpirationDate, &TopBarHUD::UpdateDiamondBooster, "2x Diamond Booster Hours"},
}};

void Grant(const Offer& offer, const Gift& gift) {
    PlayerDataManager& player = *PlayerDataManager::Instance();
    const int hours = (gift.*offer.booster)->boostDurationHours;
    const DateTime now = Clock::UtcNow();
    (player.*offer.setExpiry)(std::max(now, (player.*offer.expiry)()).AddHours(hours));
    if (const auto topBar = TopBarHUD::Exist()) (*topBar.*offer.showTimer)(now);
    EventManager::Instance()->Record_Booster_Track(offer.eventName, hours, "Special Offer", player.Level());
}

} // namespace

void SpecialOfferOverlay::Open() {
    SlotsGameController::HoldIfLoaded(true);
    freeBtn.SetInteractable(true);
    buyBtn.SetInteractable(true);
    BaseOverlay::Open();
    Invoke("setActiceObjs", hintDelay, [this] { setActiceObjs(); });
}

void SpecialOfferOverlay::OpenWithGift(const Gift& _levelUpBoosterData) {
    levelUpBoosterData = _levelUpBoosterData;
    offerIndex = noOffer;
    const auto offer = std::ranges::find_if(
        offers, [this](const Offer& each) { return (levelUpBoosterData.*each.booster).has_value(); });
    if (offer == offers.end()) return Close();

    offerIndex = static_cast<int>(offer - offers.begin());
    offerTransform.Child(0).Destroy();
    UpdatedOffers.at(offerIndex)
        .With("hours", (levelUpBoosterData.*offer->booster)->boostDurationHours)
        .Instantiate(offerTransform);
    Open();
}

void SpecialOfferOverlay::OnClickPurchase() {
    freeBtn.SetInteractable(false);
    buyBtn.SetInteractable(false);
    if (offerIndex != noOffer) Grant(offers[offerIndex], levelUpBoosterData);
    Close();
}

void SpecialOfferOverlay::Close() {
    // A second tap during the fade would release the machine from whatever holds it next.
    if (IsClosing()) return;
    BaseOverlay::Close();
    SlotsGameController::HoldIfLoaded(false);
}
