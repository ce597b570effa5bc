/*
 * Counts the win up from 0 over a fixed time and, if the conditions in Open hold, offers extra
 * coins for watching a video. A click or a yes to the prompt leads to OnClickDoubleRewards, then
 * to ValidateDouble, which asks the backend, credits the wallet and starts the count again with a
 * larger m_targetValue. The ad and the backend answer later, so their callbacks hold the overlay
 * weakly and credit the coins even if it is gone.
 */
#include "slots/view/popups/BigWinOverlay.h"

#include "backend/models/RewardModels.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "slots/engine/SlotsSession.h"
#include "store/ads/AdsManager.h"

namespace {

constexpr double countSeconds = 5;
constexpr int firstLevelToDouble = 3;
constexpr const char* placement = "BIG_WIN_DOUBLE";

/// The coins that the wallet took; none where it refused them, as it does any that cannot be read.
std::optional<uint64_t> Credit(Amount<int64_t> extra) {
    const std::optional<int64_t> coins = extra.Number();
    // The event is recorded only after the wallet has accepted the coins, so a refused credit
    // leaves no record.
    if (!coins || !PlayerDataManager::Instance()->Credit(extra)) return std::nullopt;
    EventManager::Instance()->Record_Player_CollectBonus("Free Coins", "Coins", *coins, "Big Win Double");
    return static_cast<uint64_t>(*coins);
}

} // namespace

void BigWinOverlay::Open(uint64_t p_targetValue, uint64_t /*p_interval*/, bool p_showDouble) {
    BaseOverlay::Open();
    m_targetValue = p_targetValue;
    const bool offerDouble = p_showDouble && PlayerDataManager::Instance()->Level() >= firstLevelToDouble &&
                             !SlotsSession::InTournament() && AdsManager::Instance()->RewardedAdReady(false);
    m_doubleReward.SetActive(offerDouble);
    // The prompt comes on top of the button, and its yes runs the same handler.
    if (offerDouble && RemoteSettings::BigWinDoublePromptEnable())
        PromptQuestionOverlay::Instance()->Open(
            RemoteSettings::BigWinDoublePromptTitle(), RemoteSettings::BigWinDoublePromptPromptText(),
            RemoteSettings::BigWinDoublePromptYesText(), RemoteSettings::BigWinDoublePromptNoText(),
            Guard(&BigWinOverlay::OnClickDoubleRewards), {}, true);
    StartCount();
}

void BigWinOverlay::Close() {
    // Keeps a video from being started while the overlay is on its way out.
    m_doubleReward.SetInteractable(false);
    BaseOverlay::Close();
}

void BigWinOverlay::StartCount() {
    // Two counts running at once would overwrite each other's text, so the earlier one ends first.
    m_count.Stop();
    m_count = StartRoutine(CountTo(m_targetValue));
}

Routine BigWinOverlay::CountTo(uint64_t p_target) {
    m_coinParticles.Play();
    for (double elapsed = 0; elapsed < countSeconds; elapsed += Time::Delta()) {
        // A win of 1000 shows 400 after 2 of the 5 seconds.
        ShowAmount(static_cast<uint64_t>(static_cast<double>(p_target) * elapsed / countSeconds));
        co_await NextFrame();
    }
    // The loop ends without showing the full amount, so the exact target is set here.
    ShowAmount(p_target);
    m_coinParticles.Stop();
}

void BigWinOverlay::ShowAmount(uint64_t currentValue) {
    TargetText.SetText(Grouped(currentValue) + (SlotsSession::InTournament() ? " Points" : ""));
}

void BigWinOverlay::OnClickDoubleRewards() {
    // Blocks a second click while the ad is running. Only an unfinished ad enables the button
    // again.
    m_doubleReward.SetInteractable(false);
    AudioManager::PlayDefaultTapSound();
    AdsManager::Instance()->ShowRewardAd(placement, [overlay = Weak(this)](bool watched, const std::string&) {
        if (watched) return ValidateDouble(overlay);
        PromptOverlay::Instance()->Open("Advertisement", "You failed to finish the ad to claim the reward.");
        if (overlay) overlay->m_doubleReward.SetInteractable(true);
    });
}

void BigWinOverlay::ValidateDouble(Weak<BigWinOverlay> overlay) {
    AdsManager::Instance()->ValidateRewardedAdWatch(placement, [overlay](const Json& json) {
        if (overlay) overlay->m_doubleReward.SetActive(false);
        const auto reply = FromJson<AWSResponseModels::LobbyCoinsDoubleResponseModel>(json);
        // A false status, absent data and a refused credit all end in the same "pending" message.
        const std::optional<uint64_t> doubled =
            reply.status && reply.data ? Credit(reply.data->prizeValue) : std::nullopt;
        if (!doubled)
            return PromptOverlay::Instance()->Open(
                "Big Win", "Your reward is pending, you'll receive your reward at a later time.");

        // The wallet already has the coins at this point; only the display is left to update.
        if (!overlay) return;
        overlay->m_x2.SetActive(true);
        // Adds what was really credited instead of multiplying by two: 500 with 500 credited
        // counts from 0 to 1000.
        overlay->m_targetValue += *doubled;
        overlay->StartCount();
    });
}
