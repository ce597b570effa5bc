/*
 * Carries out the two things a tap can start: claiming the bonus, with an optional video to double
 * it, and shortening the wait by a video. A claim goes from the backend's reply to the wallet, and
 * only then to the offer to double. The doubling reply pays just the extra, so every way out of
 * the offer still shows the first bonus arriving. Both replies that change the waits store them in
 * PlayerDataManager before calling UpdateFreeCoins, which reads them from there.
 */
#include "lobby/topbar/FreeCoinsButton.h"

#include "backend/AWSController.h"
#include "backend/models/FreeCoinsModels.h"
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/popups/ResultOverlay.h"
#include "shell/support/Tools.h"
#include "store/ads/AdsManager.h"

namespace {

constexpr int flyingCoins = 10;
constexpr float resultSpeed = 0.65f;

const Payment::Pending bonusPending{"Bonus Coins",
                                    "Your reward is pending, you'll receive your coins at a later time."};
// Also shown directly by OnDoubleReply when the reply to the video brings no reward.
const Payment::Pending doublePending{"Double Bonus",
                                     "Your reward is pending, you'll receive your double reward at a later time."};

/// The backend has already paid, so the wallet follows at once, whatever becomes of the popups and videos; `show`
/// only if the wallet took it. Whether it did.
bool Pay(Amount<int64_t> coins, const std::string& placement, const Payment::Pending& pending, const Action& show) {
    return Payment{.coins = coins}.Pay(pending, [&] {
        // Paid, so readable.
        EventManager::Instance()->Record_Player_CollectBonus("Free Coins", "Coins",
                                                             static_cast<uint64_t>(coins.Number().value()), placement);
        Call(show);
    });
}

// Finishing the video is not enough for a reward: the placement is validated first, and
// onValidation gets that reply. An unfinished video skips validation.
void WatchAd(const std::string& placement, AWSController::Callback onValidation, Action onUnfinished) {
    AdsManager::Instance()->ShowRewardAd(placement, [=](bool success, const std::string&) {
        if (success)
            AdsManager::Instance()->ValidateRewardedAdWatch(placement, onValidation);
        else
            onUnfinished();
    });
}

} // namespace

void FreeCoinsButton::OnTapClaimBonus() {
    // For player 42 the path is rewards/42/FREE_COINS_LOBBY.
    const std::string path = FormatPath("rewards/{0}/FREE_COINS_LOBBY", PlayerDataManager::Instance()->PlayerId());
    LoadingIndicatorOverlay::Instance()->OpenWithAction(
        AWSController::Instance()->SignedPostAsync(path, "", Guard(&FreeCoinsButton::OnClaimReply)));
}

void FreeCoinsButton::OnClaimReply(const Json& reply) {
    const auto claim = FromJson<AWSResponseModels::FreeCoinsResponseModel>(reply);
    // The reply and the claim inside it each have a status, and both must hold. Nothing has been
    // paid or stored at this point, so the button stays claimable.
    if (!claim.status || !claim.data || !claim.data->status || !claim.data->rewardData)
        return PromptOverlay::Instance()->Open("Claim Bonus", "Please try again later to claim your bonus.");

    const auto& reward = *claim.data->rewardData;
    // A time that cannot be read keeps the one before.
    const auto player = PlayerDataManager::Instance();
    if (const std::optional<int64_t> wait = reward.freeCoinsLobbyTimeRemaining.Number())
        player->SetFreeCoinLobbyTimeRemaining(*wait);
    if (const std::optional<int64_t> speedUp = reward.freeCoinsLobbySpeedUpShowIn.Number())
        player->SetFreeCoinLobbySpeedUpTimeRemaining(*speedUp);
    // Comes after both setters, whose values it reads, and before the payment, so that the
    // countdown restarts even if the wallet does not take the coins.
    UpdateFreeCoins();
    // The callback refers into the local claim, so it has to run before this method returns. What
    // happens later, after a prompt or a video, works on copies of the reward.
    Pay(reward.totalPrize, "Lobby", bonusPending, [this, &reward] {
        if (AdsManager::Instance()->RewardedAdReady(false))
            OfferDouble(reward);
        else
            GiveCoins(reward, false);
    });
}

void FreeCoinsButton::OfferDouble(const Reward& coinsData) {
    // Copies the reward, since the answer comes after the claim's reply is gone. One callback
    // serves both buttons, bound to true or false.
    const auto reply = Guard([this, coinsData](bool wantsDouble) {
        if (wantsDouble)
            OnTapDouble(coinsData);
        else
            GiveCoins(coinsData, false);
    });
    PromptQuestionOverlay::Instance()->Open("Bonus Coins", "Would you like to double your bonus coins?", "Watch Ad",
                                            "No Thanks", std::bind(reply, true), std::bind(reply, false));
}

void FreeCoinsButton::OnTapDouble(const Reward& coinsData) {
    // The first bonus is already in the wallet, so its coins fly even though the doubling is lost.
    const auto onUnfinished = [this] {
        FlyCoins();
        PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ads to claim the reward.");
    };
    WatchAd("LOBBY_COINS_DOUBLE", Guard([this, coinsData](const Json& reply) { OnDoubleReply(coinsData, reply); }),
            Guard(onUnfinished));
}

// Takes its own copy of the reward, because the total is changed below before it is shown.
void FreeCoinsButton::OnDoubleReply(Reward coinsData, const Json& reply) {
    const auto doubled = FromJson<AWSResponseModels::LobbyCoinsDoubleResponseModel>(reply);
    if (!doubled.status || !doubled.data) {
        FlyCoins();
        return PromptOverlay::Instance()->Open(doublePending.title, doublePending.message);
    }
    const Amount<int64_t> extra = doubled.data->totalPrize;
    // The bonus itself has been paid, and flies all the same.
    if (!Pay(extra, "Lobby Double", doublePending, [this, &coinsData, extra] {
            coinsData.totalPrize = Together(coinsData.totalPrize, extra);
            GiveCoins(coinsData, true);
        }))
        FlyCoins();
}

void FreeCoinsButton::FlyCoins() {
    TopBarHUD::Instance()->SpawnCoinFromPosition(GetNode().Position(), flyingCoins);
}

// Changes no balance: it flies the coins and opens the result. The two flags choose among four
// titles, so a doubled VIP reward reads "VIP Doubled Bonus Coins".
void FreeCoinsButton::GiveCoins(const Reward& coinsData, bool doubled) {
    const char* plainTitle = doubled ? "Doubled Bonus Coins" : "Bonus Coins";
    const char* vipTitle = doubled ? "VIP Doubled Bonus Coins" : "VIP Bonus Coins";
    FlyCoins();
    // Only what has been paid is given here, and so is readable.
    const auto coins = static_cast<uint64_t>(coinsData.totalPrize.Number().value());
    ResultOverlay::Instance()->Open(coinsData.vip ? vipTitle : plainTitle,
                                    Format("You've been awarded {0} Coins!", Tools::ConvertChips(coins, false)),
                                    resultSpeed);
}

void FreeCoinsButton::OnTapSpeedUp() {
    // Checked before the video is requested, so that the player gets a message when none is ready.
    if (!AdsManager::Instance()->RewardedAdReady(false))
        return PromptOverlay::Instance()->Open("Advertisement",
                                               "There are no videos available at the moment. Please try again later.");
    WatchAd("LOBBY_COINS_SPEED_UP", Guard(&FreeCoinsButton::OnSpeedUpReply), [] {
        PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ad to claim the reward.");
    });
}

void FreeCoinsButton::OnSpeedUpReply(const Json& reply) {
    const auto speedUp = FromJson<AWSResponseModels::LobbyCoinsSpeedUpResponseModel>(reply);
    if (!speedUp.status || !speedUp.data)
        return PromptOverlay::Instance()->Open("Speed Up Bonus",
                                               "Your reward is pending, you'll receive your speed up at a later time.");
    // Recorded before UpdateFreeCoins replaces m_span, so the event carries the minutes that were
    // left before the speed-up.
    EventManager::Instance()->Record_Player_SpeedUpBonus("Free Coins", m_span.Minutes(), "Lobby");
    // A wait that cannot be read leaves the stored one as it was, and the countdown then resumes
    // from that.
    if (const std::optional<int64_t> wait = speedUp.data->freeCoinsLobbyTimeRemaining.Number())
        PlayerDataManager::Instance()->SetFreeCoinLobbyTimeRemaining(*wait);
    UpdateFreeCoins();
}
