/*
 * Shows a level-up reward, lets the player double its coins by watching an ad, and hands over to
 * the closing chain. Open asks the wallet whether it would take the reward, but the payment itself
 * happens in Close, through PayReward. The doubled coins are a separate payment, made when the
 * backend has validated the ad, and that can happen after this popup is gone. m_coinPrize and
 * m_diamondPrize hold what is displayed, while levelUpData keeps the level's own amounts.
 */
#include "player/levels/LevelUpOverlay.h"

#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "player/levels/SpecialOfferOverlay.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/view/hud/SlotsHUD.h"
#include "store/ads/AdsManager.h"

namespace {

constexpr const char* adPlacement = "LEVEL_UP_DOUBLE";
constexpr int firstLevelToDouble = 3;
const Payment::Pending pending{"Level Up", "Your reward is pending, you'll receive your reward at a later time."};

Payment PaymentOf(const LevelUpOverlay::Reward& reward) {
    return {.coins = reward.cur3, .diamonds = reward.cur4};
}

} // namespace

void LevelUpOverlay::Open(Reward p_levelUpData, std::optional<Boosters> p_levelUpBoosterData,
                          std::optional<MysteryGift> p_mysteryGiftData) {
    // The popup stays active while its closing chain runs, and CloseRoutine still reads the three
    // data fields then. A new level-up therefore goes to the player's queue before any of them is
    // overwritten.
    if (IsActive()) {
        const auto player = PlayerDataManager::Instance();
        player->AddLevelUpToQueue(std::move(p_levelUpData), p_levelUpBoosterData, std::move(p_mysteryGiftData));
        player->StartRoutine(player->StartLevelUpQueue());
        return;
    }
    levelUpData = std::move(p_levelUpData);
    levelUpBoosterData = p_levelUpBoosterData;
    mysteryGiftData = std::move(p_mysteryGiftData);
    BaseOverlay::Open();
    // Its close pays it. An offer the wallet takes is readable whole.
    m_rewardShown = PaymentOf(levelUpData).Offer(pending, {});
    m_rewardPaid = false;
    m_coinPrize = m_rewardShown ? levelUpData.cur3.Number().value() : 0;
    m_diamondPrize = m_rewardShown ? levelUpData.cur4.Number().value() : 0;

    // CloseRoutine lets the machine go once the popup has vanished, before the popups that follow
    // take their own hold.
    SlotsGameController::HoldIfLoaded(true);
    if (const auto hud = SlotsHUD::Exist()) hud->SetAutoSpinCount(0);
    AudioManager::Instance()->PlaySound("Bonus");
    ShowReward();
    // What the level gives now: nothing of a reward that is pending, and no event of a level that cannot be read.
    if (const std::optional<int> level = levelUpData.newLevel.Known())
        EventManager::Instance()->Record_Player_LevelUp(*level, static_cast<uint64_t>(m_coinPrize),
                                                        static_cast<uint64_t>(m_diamondPrize), "Default");
    OfferDouble();
    m_specialOfferButton.SetActive(false);
}

void LevelUpOverlay::ShowReward() {
    const auto player = PlayerDataManager::Instance();
    const std::optional<int> level = levelUpData.newLevel.Known();
    // A level that cannot be read leaves the label blank.
    m_levelText.SetText(level ? ToText(*level) : "");
    m_tierImage.SetSprite(player->GetTierIcon());
    Image(m_collectBtn).SetSprite(player->GetTierClaimButton());
    GetNode().Set("rewardShown", m_rewardShown);
    m_rewardTitleText.SetText(player->IsVIP() ? "YOUR VIP REWARD:" : "YOUR REWARD:");
    m_prizeText.SetText(m_rewardShown ? Tools::ConvertChips(static_cast<uint64_t>(m_coinPrize)) : "");
    m_diamondText.SetText(m_rewardShown ? ToText(m_diamondPrize) : "");
}

// Called by Close, which keeps the result in m_rewardPaid and tells the slots game of the payment
// only when it is true.
bool LevelUpOverlay::PayReward() {
    // The wallet is asked again, since what came after the popup opened may leave the reward no room: then it no
    // longer shows either.
    const bool paid = PaymentOf(levelUpData).Pay(pending, {});
    GetNode().Set("rewardShown", paid);
    return paid;
}

void LevelUpOverlay::OfferDouble() {
    // Doubling needs a reward the wallet accepted, the backend's consent, level 3 or above and an
    // ad that is ready. The remote setting governs only the extra prompt, so the button can show
    // without it.
    const bool offered = m_rewardShown && levelUpData.doubleRewards &&
                         PlayerDataManager::Instance()->Level() >= firstLevelToDouble &&
                         AdsManager::Instance()->RewardedAdReady(false);
    m_adBtn.SetActive(offered);
    if (!offered || !RemoteSettings::LevelUpDoublePromptEnable()) return;
    PromptQuestionOverlay::Instance()->Open(
        RemoteSettings::LevelUpDoublePromptTitle(), RemoteSettings::LevelUpDoublePromptPromptText(),
        RemoteSettings::LevelUpDoublePromptYesText(), RemoteSettings::LevelUpDoublePromptNoText(),
        Guard(&LevelUpOverlay::OnClickAd));
}

void LevelUpOverlay::OnClaimLevelupReward() {
    // Both buttons go dead first, so a second tap cannot repeat the flying coins and the event
    // while the popup fades.
    m_collectBtn.SetInteractable(false);
    m_adBtn.SetInteractable(false);
    Close();
    // Close has settled the payment by the time it returns, although its animation is still
    // running. A refused reward gets no flying coins and no event.
    if (!m_rewardPaid) return;
    if (const auto topBar = TopBarHUD::Exist()) {
        // Uses the level's own coins, since m_coinPrize may already include the ad's extra, which
        // was paid separately. Having been paid, the amount is readable.
        topBar->SpawnCoinFromPosition(m_prizeText.Position(), levelUpData.cur3.Number().value());
        topBar->SpawnDiamondFromPosition(m_diamondText.Position(), static_cast<int>(m_diamondPrize));
    }
    EventManager::Instance()->Record_Player_CollectBonus("Level Up", "Coins", static_cast<uint64_t>(m_coinPrize),
                                                         "Level Up", 1, "Diamonds",
                                                         static_cast<uint64_t>(m_diamondPrize));
}

void LevelUpOverlay::OnClickAd() {
    // Stays off while the ad runs, so that a second one cannot be started. A failed ad turns it on
    // again.
    m_adBtn.SetInteractable(false);
    AudioManager::PlayDefaultTapSound();
    // The callback holds the popup weakly because the ad may outlast it. The handlers are static
    // for the same reason and check the popup before touching it.
    AdsManager::Instance()->ShowRewardAd(
        adPlacement, [popup = Weak(this)](bool success, const std::string&) { OnAdEnded(popup, success); });
}

void LevelUpOverlay::OnAdEnded(Weak<LevelUpOverlay> popup, bool success) {
    if (success) {
        // A finished ad pays nothing by itself; the backend's reply decides.
        AdsManager::Instance()->ValidateRewardedAdWatch(adPlacement,
                                                        [popup](const Json& reply) { OnAdValidated(popup, reply); });
        return;
    }
    PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ad to claim the reward.");
    if (popup) popup->m_adBtn.SetInteractable(true);
}

void LevelUpOverlay::OnAdValidated(Weak<LevelUpOverlay> popup, const Json& reply) {
    // Hidden before the reply is examined, so the offer ends whether or not the extra can be paid.
    if (popup) popup->m_adBtn.SetActive(false);
    const auto response = FromJson<AWSResponseModels::LobbyCoinsDoubleResponseModel>(reply);
    // A reply without status or data pays nothing and tells the player that the reward is pending.
    if (!response.status || !response.data) return PromptOverlay::Instance()->Open(pending.title, pending.message);
    const Amount<int64_t> extra = response.data->totalPrize;
    // Pays only the extra, since the level's own reward is paid by Close. The event is recorded
    // even if the popup has gone.
    Payment{.coins = extra}.Pay(pending, [popup, extra] {
        // Paid, so readable.
        const int64_t paid = extra.Number().value();
        if (popup) {
            // A sum past its width shows nothing, where it would wrap below zero.
            const std::optional<int64_t> shown = Together(Amount<int64_t>(popup->m_coinPrize), extra).Number();
            // With 500 coins showing and an extra of 500, the label changes to 1000. If the sum
            // cannot be held, the label goes blank and m_coinPrize keeps its old value.
            if (shown) popup->m_coinPrize = *shown;
            popup->m_prizeText.SetText(shown ? Tools::ConvertChips(static_cast<uint64_t>(*shown)) : "");
        }
        EventManager::Instance()->Record_Player_CollectBonus("Level Up", "Coins", static_cast<uint64_t>(paid),
                                                             "Level Up Double");
    });
}

void LevelUpOverlay::OnClickOffer() {
    // The plain Open leaves the gift and the chosen offer untouched. The level's own boosters go
    // through OpenWithGift in the closing chain.
    SpecialOfferOverlay::Instance()->Open();
    m_specialOfferButton.SetInteractable(false);
    m_specialOfferButton.SetActive(false);
}
