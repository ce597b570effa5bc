/*
 * Offers a booster that came with a level-up and grants it when the player accepts. OpenWithGift
 * picks the offer, puts its card in place and opens the popup; OnClickPurchase then extends the
 * booster's expiry and closes. Open holds the slot machine and Close releases it, so the two have
 * to stay paired.
 */
#include "player/levels/SpecialOfferOverlay.h"

#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "slots/engine/SlotsGameController.h"

namespace {

using Gift = AWSResponseModels::LevelUpRewardBoosterDataModel;

// Ties one kind of booster to its field in the gift and to the player and top bar methods that
// serve it, so Grant needs no case for each kind.
struct Offer {
    std::optional<Gift::LevelUpBoosterDataModel> Gift::* booster;
    DateTime (PlayerDataManager::*expiry)() const;
    void (PlayerDataManager::*setExpiry)(DateTime);
    void (TopBarHUD::*showTimer)(DateTime);
    const char* eventName;
};

// The order matters twice: OpenWithGift takes the first match, and the same index picks the card
// from UpdatedOffers.
constexpr std::array<Offer, 3> offers{{
    {&Gift::exp, &PlayerDataManager::XPBoosterExpirationDate, &PlayerDataManager::SetXPBoosterExpirationDate,
     &TopBarHUD::UpdateXPBooster, "2x EXP Booster Hours"},
    {&Gift::drop, &PlayerDataManager::DropBoosterExpirationDate, &PlayerDataManager::SetDropBoosterExpirationDate,
     &TopBarHUD::UpdateDropBooster, "2x Drop Booster Hours"},
    {&Gift::diamond, &PlayerDataManager::DiamondBoosterExpirationDate,
     &PlayerDataManager::SetDiamondBoosterExpirationDate, &TopBarHUD::UpdateDiamondBooster, "2x Diamond Booster Hours"},
}};

/// None when the gift holds no booster of the offer's kind, or one whose hours cannot be read: that one is not granted.
std::optional<int> HoursOf(const Offer& offer, const Gift& gift) {
    const auto& booster = gift.*offer.booster;
    if (!booster) return std::nullopt;
    return booster->boostDurationHours.Number();
}

void Grant(const Offer& offer, const Gift& gift) {
    const std::optional<int> boosted = HoursOf(offer, gift);
    if (!boosted) return;
    const int hours = *boosted;
    PlayerDataManager& player = *PlayerDataManager::Instance();
    // Time still running is kept. Two hours granted at 14:00 to a booster that ends at 15:00 last
    // until 17:00, while one that ended at 10:00 is counted from now and lasts until 16:00.
    const DateTime now = Clock::UtcNow();
    (player.*offer.setExpiry)(std::max(now, (player.*offer.expiry)()).AddHours(hours));
    if (const auto topBar = TopBarHUD::Exist()) (*topBar.*offer.showTimer)(now);
    EventManager::Instance()->Record_Booster_Track(offer.eventName, hours, "Special Offer", player.Level());
}

} // namespace

void SpecialOfferOverlay::Open() {
    SlotsGameController::HoldIfLoaded(true);
    // An earlier purchase leaves both buttons disabled, so they are enabled again here.
    freeBtn.SetInteractable(true);
    buyBtn.SetInteractable(true);
    BaseOverlay::Open();
    Invoke("setActiceObjs", hintDelay, [this] { setActiceObjs(); });
}

void SpecialOfferOverlay::OpenWithGift(const Gift& _levelUpBoosterData) {
    levelUpBoosterData = _levelUpBoosterData;
    // Cleared first, so a gift without a usable booster cannot leave an earlier offer to be
    // granted.
    offerIndex = noOffer;
    // Only one booster is offered per gift: with both drop and diamond readable, drop is shown and
    // granted.
    const auto offer = std::ranges::find_if(
        offers, [this](const Offer& each) { return HoursOf(each, levelUpBoosterData).has_value(); });
    if (offer == offers.end()) return Close();
    const std::optional<int> hours = HoursOf(*offer, levelUpBoosterData);

    offerIndex = static_cast<int>(offer - offers.begin());
    // The old card makes way for the new one, so offerTransform must already have a child.
    offerTransform.Child(0).Destroy();
    UpdatedOffers.at(offerIndex).With("hours", hours.value_or(0)).Instantiate(offerTransform);
    Open();
}

void SpecialOfferOverlay::OnClickPurchase() {
    // Disabled before granting, since another tap during the fade would add the hours again.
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
