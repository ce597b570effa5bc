/*
 * Runs the last stretch of loading, from filling the top bar to opening the main lobby, as a
 * coroutine that yields frames between its steps. The flag m_isLoading spans it: StartGame sets it
 * and EndLoadingEvent clears it, after which stored deep links may run. When the free spin overlay
 * is up, StartGame returns without making that last call.
 */
#include "shell/startup/GameLoader.h"

#include "engine/world/Clock.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/FreeCoinsButton.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "player/settings/SettingsOverlay.h"
#include "services/events/EventManager.h"
#include "services/links/DeepLinkManager.h"
#include "shell/assets/AssetBundleMngr.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "store/ads/AdsManager.h"
#include "tutorials/MainLobbyTutorialOverlay.h"

namespace {

constexpr double streakBreaksAfterHours = 48;

void OpenTopBar() {
    const auto bar = TopBarHUD::Instance();
    // One reading of the clock serves all the boosters and the VIP state, so they are judged at
    // the same moment.
    const DateTime now = Clock::UtcNow();
    const std::string avatar = PlayerDataManager::Instance()->Avatar();
    bar->Open();
    bar->UpdateCoins(false);
    bar->UpdateDiamonds(false);
    bar->UpdateExperience();
    bar->UpdateDailyEntries();
    bar->UpdateXPBooster(now);
    bar->UpdateDropBooster(now);
    bar->UpdateDiamondBooster(now);
    bar->UpdateVIP(now);
    bar->UpdateAvatar(avatar.empty() ? Preferences::GetString("Avatar") : avatar, true);
    bar->UpdateBingoCards();
    bar->HideFooter(false);
    bar->m_freeCoinsButton->UpdateFreeCoins();
}

// An absence of exactly 48 hours keeps the streak, while one of 50 hours sets it back to 1. The
// tracking event follows in both cases and carries the resulting streak.
void TrackLoginStreak() {
    const auto player = PlayerDataManager::Instance();
    const TimeSpan away = Clock::UtcNow() - player->LastLoginDate();
    if (away.TotalHours() > streakBreaksAfterHours) {
        // Recorded before the reset, so that the event carries the streak that was lost.
        EventManager::Instance()->Record_DailyBonus_Reset(player->DailyLogin(), away.Days());
        player->SetDailyLogin(1);
    }
    EventManager::Instance()->Record_DailyBonus_Track(player->DailyLogin());
}

} // namespace

Routine GameLoader::StartGame() {
    m_isLoading = true;
    ProgressLoadingOverlay::Instance()->SetProgress(0.65f, "Spinning Up The Slots...");
    OpenTopBar();
    co_await EndOfFrame();

    ProgressLoadingOverlay::Instance()->SetProgress(0.75f, "Spinning Up The Slots...");
    SettingsOverlay::Instance()->LoadCurrentSettings();
    co_await EndOfFrame();
    AdsManager::Instance()->Init();
    co_await EndOfFrame();
    co_await AssetBundleMngr::Instance()->PrimeBaseAssetBundles();
    co_await EndOfFrame();

    ProgressLoadingOverlay::Instance()->SetProgress(1, "Preparing For Fun...");
    TrackLoginStreak();
    co_await GetDailyLoginReward(true);

    MainLobbyOverlay::Instance()->OpenFromLaunch();
    co_await EndOfFrame();
    LoadingOverlay::Instance()->Close();

    // The wheel ends the loading itself; the tutorial does not.
    if (FreeSpinOverlay::IsShown()) co_return;
    // Passes without a long wait when no tutorial is shown.
    co_await Until([] { return !MainLobbyTutorialOverlay::IsShown(); });
    EndLoadingEvent();
}

void GameLoader::EndLoadingEvent() {
    // Reads and clears the flag in one step, so a second call does nothing and the events are
    // recorded once per load.
    if (!std::exchange(m_isLoading, false)) return;
    DeepLinkManager::AllowedToProcessDeeplinkActions = true;
    DeepLinkManager::Instance()->ProcessStoredAction();
    EventManager::Instance()->Record_App_EndLoadingScreen();
    PlayerDataManager::Instance()->UpdateEngagementUserProperties();
}
