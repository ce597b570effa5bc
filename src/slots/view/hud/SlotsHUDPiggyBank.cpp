/*
 * Draws the piggy bank's fill and takes a claim from the tap to the coins. `StartClaimPiggyBank`
 * holds the machine and locks the pig, then the claim goes to the backend, at once or after an ad.
 * The reply passes through `Pay`, and a routine empties the pig, shows the coins and may offer to
 * double them for another ad. `ReleaseSlot` undoes the hold, so a path that ends the claim while
 * the HUD is shown has to reach it. The static steps can outlive the HUD and check `IsShown`
 * before they touch it.
 */
#include "slots/view/hud/SlotsHUD.h"

#include "backend/AWSController.h"
#include "backend/models/RewardModels.h"
#include "backend/models/SpinModels.h"
#include "core/Format.h"
#include "engine/Tween.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/popups/ResultOverlay.h"
#include "shell/support/Tools.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/paytable/SlotsPaytable.h"
#include "store/IAPManager.h"
#include "store/ads/AdsManager.h"
#include "store/shop/ShopOverlay.h"

using namespace AWSResponseModels;

namespace {

constexpr const char* piggyBankTitle = "Piggy Bank";
constexpr const char* doubleTitle = "Piggy Bank Double Reward";
constexpr const char* claimPlacement = "SLOT_SPIN";
constexpr const char* doublePlacement = "PIGGYBANK_DOUBLE";
constexpr int percentBetweenRattles = 20;
constexpr float fillSeconds = 0.35f;
constexpr double explosionSeconds = 0.65;
// Longer than `fillSeconds`, so that the pig is drawn empty before the result opens.
constexpr double emptyingSeconds = 0.45;
constexpr double doubledSeconds = 3;
constexpr float resultSpeed = 0.4f;

// An index into `piggyBankTierBody`, which therefore needs a sprite for each of the three tiers. A
// tier of another name gets the first.
size_t TierIndex() {
    const std::string& tier = PlayerDataManager::Instance()->PlayerTier();
    return tier == "highRoller" ? 2 : tier == "highLimit" ? 1 : 0;
}

// Only the text with the VIP offer comes with a button that leads to the shop; the other is a
// plain prompt.
void ExplainMissedAd(const std::string& withVipOffer, const std::string& withoutVipOffer) {
    if (!IAPManager::Instance()->ShowVIP) return PromptOverlay::Instance()->Open(piggyBankTitle, withoutVipOffer);
    PromptQuestionOverlay::Instance()->Open(piggyBankTitle, withVipOffer, "Join VIP", "No Thanks",
                                            [] { ShopOverlay::Instance()->OpenTab("vip", "piggy_bank"); });
}

bool CanDouble() {
    return RemoteSettings::PiggyBankDoublePromptEnable() && !PlayerDataManager::Instance()->IsVIP() &&
           AdsManager::Instance()->RewardedAdReady(false);
}

/// `show` with the coins, only if the wallet took them; else the player reads that they are pending, and the machine
/// goes on.
void Pay(const BaseInstantWinDataModel& reward, const std::string& placement, const Payment::Pending& pending,
         const std::function<void(uint64_t)>& show, Action afterPending) {
    // The first callback captures by reference and is good only while this call runs. What `show`
    // starts must keep its own copies.
    Payment{.coins = reward.totalPrize}.Pay(
        pending,
        [&] {
            // Shown only once the wallet took it whole, so it can be read.
            const auto coins = static_cast<uint64_t>(reward.totalPrize.Number().value());
            EventManager::Instance()->Record_Player_CollectBonus(piggyBankTitle, "Coins", coins, placement);
            show(coins);
        },
        std::move(afterPending));
}

Wait ResultHasClosed() {
    return Until([] { return !ResultOverlay::IsShown(); });
}

} // namespace

void SlotsHUD::InitPiggyBankProgress(std::optional<float> fillPercent, bool canOpen) {
    // Capped before scaling: 37.5 becomes 0.375 and 140 becomes 1.
    if (fillPercent) UpdatePiggyBankFill(std::min(*fillPercent, 100.0f) / 100, 0);
    piggyBankCanOpen = canOpen;
    piggyBankBody.SetSprite(piggyBankTierBody[TierIndex()]);

    const bool waitsForTap = !RemoteSettings::PiggyBankAutoOpen();
    piggyBankClaimBurst.SetActive(waitsForTap);
    piggyBankClaimAdClacker.SetActive(RemoteSettings::PiggyBankShowAdClacker());
    piggyBankClaimActionText.SetText(RemoteSettings::PiggyBankClaimAction());
    piggyBankClaimText.SetText(RemoteSettings::PiggyBankClaimText());

    // Each call counts down one step of the delay that a failed ad has set. With a delay of 3, the
    // third call lets the pig open by itself again.
    if (autoOpenPiggyBankErrorSpinDelay > 0) {
        --autoOpenPiggyBankErrorSpinDelay;
        if (autoOpenPiggyBankErrorSpinDelay == 0) hasEncounteredPiggyBankAdErrors = false;
    }
    // A pig that opens by itself is not shown here as waiting for a tap.
    if (canOpen && waitsForTap) piggyBankAnimator.Play("piggybank_claimable");
}

void SlotsHUD::PiggyBankProgress(std::optional<float> fillPercent, bool canOpen) {
    if (fillPercent) {
        const auto percent = static_cast<int>(RoundHalfToEven(std::min(*fillPercent, 100.0f)));
        // Goes by where the fill lands, not by what it passes: 79.6 rounds to 80 and rattles,
        // while a rise from 78 to 83 is silent.
        if (percent % percentBetweenRattles == 0)
            AudioManager::Instance()->PlaySound("dozerShakeCoins", false, fillSeconds);
        // Only a rise is drawn. A percentage that is negative, or lower than the fill shown, moves
        // nothing.
        if (const float fill = static_cast<float>(percent) / 100; piggyBankBody.Fill() < fill) {
            piggyBankAnimator.Play("piggybank_progress");
            UpdatePiggyBankFill(fill, fillSeconds);
        }
    }
    piggyBankCanOpen = canOpen;
    // Played after the progress animation, so a pig that has just become full ends up asking to be
    // claimed.
    if (canOpen) piggyBankAnimator.Play("piggybank_claimable");
}

// Starts from the fill drawn at the time of the call. A delay of 0.35 seconds puts the end of the
// movement at 0.7 seconds.
void SlotsHUD::UpdatePiggyBankFill(float fill, float delay) {
    Tween::Value(this, piggyBankBody.Fill(), fill, {.time = fillSeconds, .delay = delay, .ease = Ease::OutQuad},
                 [this](float value) { piggyBankBody.SetFill(value); });
}

void SlotsHUD::OnTapPiggyBank(bool silent) {
    if (!silent) AudioManager::PlayDefaultTapSound();
    // During a spin the claim cannot start, so a full pig only leaves a note in
    // `shouldTriggerPiggyBank` and locks its button against a second tap. A pig that is not full
    // ignores the tap until the reels rest, and then explains itself on its paytable page.
    if (SlotsGameController::Instance()->IsSpinning()) {
        if (!piggyBankCanOpen) return;
        shouldTriggerPiggyBank = true;
        piggyBankButton.SetInteractable(false);
    } else if (piggyBankCanOpen) {
        StartClaimPiggyBank();
    } else {
        m_payTable->SetActive(true);
        m_payTable->OnGoToPage(SlotsPaytable::PiggyBank);
    }
}

void SlotsHUD::StartClaimPiggyBank() {
    shouldTriggerPiggyBank = false;
    // The hold and the lock come before any ad or request, since both can take long and a spin or
    // a second claim must not start meanwhile.
    SlotsGameController::HoldIfLoaded(true);
    piggyBankButton.SetInteractable(false);

    // A VIP claims without an ad. For others, the rewarded ad has to be watched before the claim
    // is sent, while the interstitial has no say in it: the claim follows whether or not one was
    // shown.
    if (PlayerDataManager::Instance()->IsVIP()) return ClaimPiggyBank();
    if (RemoteSettings::PiggyBankUseRewarded())
        return AdsManager::Instance()->ShowRewardAd(claimPlacement, Guard(&SlotsHUD::OnPiggyBankAd));
    AdsManager::Instance()->ShowInterstitialAdWithConstraints(claimPlacement);
    ClaimPiggyBank();
}

void SlotsHUD::OnPiggyBankAd(bool watched, const std::string& status) {
    if (watched) {
        // A watched ad proves that ads work again, so what is left of the delay is dropped.
        autoOpenPiggyBankErrorSpinDelay = 0;
        hasEncounteredPiggyBankAdErrors = false;
        return ClaimPiggyBank();
    }
    // Dismissing the ad is the player's choice and sets no delay. A failure to load or display
    // does, so that the pig does not run into the same failure by itself at once. Any other status
    // only frees the machine.
    if (status == "dismissed") {
        ExplainMissedAd(RemoteSettings::PiggyBankPromptDidNotWatch(),
                        RemoteSettings::PiggyBankPromptDidNotWatchNoVIP());
    } else if (status == "load_failed" || status == "display_failed") {
        hasEncounteredPiggyBankAdErrors = true;
        autoOpenPiggyBankErrorSpinDelay = RemoteSettings::PiggyBankAutoOpenErrorSpinDelay();
        ExplainMissedAd(RemoteSettings::PiggyBankPromptCouldNotWatch(),
                        RemoteSettings::PiggyBankPromptCouldNotWatchNoVIP());
    }
    ReleaseSlot();
}

void SlotsHUD::ClaimPiggyBank() {
    AWSController::Instance()->SignedPost(
        FormatPath("rewards/{0}/PIGGYBANK", PlayerDataManager::Instance()->PlayerId()), "", OnPiggyBankClaimed);
}

void SlotsHUD::OnPiggyBankClaimed(const Json& reply) {
    // A reply that succeeds but carries no reward is treated as a failure, so `reward` can be read
    // freely below.
    const auto reward = FromJson<PiggyBankClaimResponseModel>(reply).data;
    if (!Succeeded(reply) || !reward) {
        PromptOverlay::Instance()->Open(piggyBankTitle, "There was an error claiming your piggy bank reward.");
        return ReleaseSlot();
    }
    // The backend has emptied the bank, paid or not.
    if (IsShown()) Exist()->piggyBankCanOpen = false;
    const Payment::Pending pending{piggyBankTitle,
                                   "Your reward is pending, you'll receive your coins at a later time."};
    // `ReleaseSlot` is handed over for the pending case alone. After a payment the routine
    // releases the machine once its animation and prompts are done.
    Pay(
        *reward, piggyBankTitle, pending,
        [vip = static_cast<bool>(reward->vip)](uint64_t coins) {
            // A player who has left the machine keeps the coins and misses only the show.
            if (IsShown()) Exist()->StartRoutine(Exist()->PiggyBankRewardRoutine(coins, vip));
        },
        ReleaseSlot);
}

Routine SlotsHUD::PiggyBankRewardRoutine(uint64_t totalPrize, bool isVipReward) {
    piggyBankAnimator.Play("piggybank_explosion");
    co_await Seconds(explosionSeconds);
    UpdatePiggyBankFill(0, 0);
    co_await Seconds(emptyingSeconds);

    // Decides where the one offer to double appears: in a question after the result has closed, or
    // as a button in the result itself.
    const bool asksAfterwards = SlotsDataManager::Instance()->ShouldPiggyBankDoublePrompt();
    AnnouncePiggyBankCoins(isVipReward ? "VIP Piggy Bank Reward" : "Piggy Bank Reward", totalPrize,
                           !asksAfterwards && CanDouble());
    co_await ResultHasClosed();

    // Asked only now, since the ad may have come or gone while the result was open. With the
    // question open, its answer settles the hold: No releases the machine, and Yes keeps it
    // through the ad.
    if (asksAfterwards && CanDouble())
        PromptQuestionOverlay::Instance()->Open(
            RemoteSettings::PiggyBankDoublePromptTitle(), RemoteSettings::PiggyBankDoublePromptPromptText(),
            RemoteSettings::PiggyBankDoublePromptYesText(), RemoteSettings::PiggyBankDoublePromptNoText(), OnTapDouble,
            ReleaseSlot);
    else
        ReleaseSlot();
}

void SlotsHUD::AnnouncePiggyBankCoins(const std::string& title, uint64_t coins, bool offerDouble) {
    TopBarHUD::Instance()->SpawnCoinFromPosition(piggyBankBody.Position(), static_cast<int64_t>(coins));
    ResultOverlay::Instance()->Open(title, Format("You've been awarded {0} Coins!", Tools::ConvertChips(coins)),
                                    resultSpeed, offerDouble, OnTapDouble);
}

void SlotsHUD::OnTapDouble() {
    // Watching is not enough for the coins: the backend validates it first, and its reply brings
    // the reward. The machine is released here only when the ad was not watched.
    AdsManager::Instance()->ShowRewardAd(doublePlacement, [](bool watched, const auto& /*status*/) {
        if (watched) return AdsManager::Instance()->ValidateRewardedAdWatch(doublePlacement, OnPiggyBankDoubled);
        PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ads to claim the reward.");
        ReleaseSlot();
    });
}

void SlotsHUD::OnPiggyBankDoubled(const Json& reply) {
    const auto reward = FromJson<LobbyCoinsDoubleResponseModel>(reply).data;
    // Unlike a failed claim, this tells the player that the reward is pending, the same words as
    // when the wallet has not taken the coins.
    if (!Succeeded(reply) || !reward) {
        PromptOverlay::Instance()->Open(doubleTitle,
                                        "Your reward is pending, you'll receive your double reward at a later time.");
        return ReleaseSlot();
    }
    const Payment::Pending pending{doubleTitle,
                                   "Your reward is pending, you'll receive your double reward at a later time."};
    Pay(
        *reward, "Piggy Bank Double", pending,
        [](uint64_t coins) {
            if (IsShown()) Exist()->StartRoutine(Exist()->DoubleRoutine(coins));
        },
        ReleaseSlot);
}

Routine SlotsHUD::DoubleRoutine(uint64_t totalPrize) {
    // The first result may still be open when its own button started the doubling, so the second
    // waits its turn.
    co_await ResultHasClosed();
    AnnouncePiggyBankCoins(doubleTitle, totalPrize, false);
    // Counted from the opening of the result, not from its closing.
    co_await Seconds(doubledSeconds);
    ReleaseSlot();
}

void SlotsHUD::ReleaseSlot() {
    // Without the HUD there is no button to unlock, and `Exist` must not be followed.
    if (!IsShown()) return;
    SlotsGameController::HoldIfLoaded(false);
    Exist()->piggyBankButton.SetInteractable(true);
}
