/*
 * Handles the app losing focus, regaining it and quitting. Losing focus stamps m_outOfFocusTime,
 * and the timeouts on the way back are measured from that stamp through WasAwayFor. A long enough
 * absence reloads the Casino scene; a shorter one refreshes or leaves the current screen,
 * depending on the stored game mode. The AWS subscriptions are dropped on the way out and taken up
 * again only if no reload was started.
 */
#include "shell/startup/GameLoader.h"

#include "backend/AWSController.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "platform/Device.h"
#include "player/PlayerDataManager.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Profile.h"
#include "shell/support/Tarvel.h"
#include "social/broadcasts/BroadcastDataManager.h"
#include "tournaments/TournamentLobby.h"

namespace {

constexpr double minutesPerHour = 60;

// The device may sleep only if nobody is playing and the remote settings also allow it; otherwise
// the screen is kept awake.
void SetSleepTimeout(bool isPlaying) {
    const bool maySleep = !isPlaying && RemoteSettings::FollowSystemSleepTimeout();
    Service<Device>().SetSleepTimeout(maySleep ? SleepTimeout::SystemSetting : SleepTimeout::NeverSleep);
}

void ReturnToLobby() {
    TopBarHUD::Instance()->ReturnToLobby(true, true, "inactivity");
}

// A round that has ended is queried only if its results are still local, and without a HUD or
// controller nothing happens.
void CatchUpWithBingoRound() {
    const auto hud = BingoHUD::Exist();
    if (hud && hud->controller && (!hud->controller->endGame || hud->controller->ResultsAreLocalOnly()))
        hud->controller->QueryBingoProgress(false, true);
}

} // namespace

void GameLoader::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return OnFocusRegained();
    m_outOfFocusTime = Clock::Now();
    SetSleepTimeout(false);
    AWSController::Instance()->UnSubscribeAsync(true);
}

void GameLoader::OnFocusRegained() {
    // While the status is None the whole return path is skipped: no reload, no refresh and no
    // resubscription.
    if (AWSController::Instance()->currentAuthStatus == AWSController::AuthType::None) return;
    RELOAD_TIMEOUT_HOURS = RemoteSettings::ReloadTimeoutHours(RELOAD_TIMEOUT_HOURS);
    // WasAwayFor takes minutes, so a setting of 2 hours is passed as 120.
    if (WasAwayFor(RELOAD_TIMEOUT_HOURS * minutesPerHour)) {
        Tarvel::Log("GameLoader|OnApplicationFocus: Full reload", "INFO");
        Scenes::Load("Casino");
        return;
    }

    // During a reload the stored mode is still that of screens that have gone.
    if (const auto player = PlayerDataManager::Instance(); player && player->HasPlayer()) RefreshCurrentScreen();
    // Read after the refresh, so that a mode changed by it decides whether the device may sleep.
    const GameMode mode = Profile::GetGameMode();
    SetSleepTimeout(mode == GameMode::Slots || mode == GameMode::Bingo);
    AWSController::Instance()->ReSubscribeAsync();
}

void GameLoader::RefreshCurrentScreen() {
    const GameMode mode = Profile::GetGameMode();
    Tarvel::Log(Format("GameLoader|OnApplicationFocus: Refresh for gameMode: {0}", mode), "INFO");
    switch (mode) {
    case GameMode::Standby:
        if (MainLobbyOverlay::IsShown()) StartRoutine(MainLobbyOverlay::Exist()->UpdateWhatsHot());
        break;
    case GameMode::SlotsMenu:
        if (MainLobbyOverlay::IsShown()) StartRoutine(MainLobbyOverlay::Exist()->UpdateSlots());
        break;
    case GameMode::Slots:
        // An ordinary machine is kept however long the absence; only a tournament or a featured
        // machine is given up.
        if ((Profile::GetOnTournament() == 1 || Profile::OnFeaturedMachine) && WasAwayFor(TIMEOUT_MINUTES))
            ReturnToLobby();
        break;
    case GameMode::BingoMenu:
        if (WasAwayFor(TIMEOUT_MINUTES)) ReturnToLobby();
        break;
    case GameMode::Bingo: WasAwayFor(BINGO_ROUND_TIMEOUT_MINUTES) ? ReturnToLobby() : CatchUpWithBingoRound(); break;
    case GameMode::BingoMainMenu: BingoLobby::Instance()->Open(); break;
    case GameMode::TournamentLobby: TournamentLobby::Instance()->Open(); break;
    case GameMode::Sweepstakes: SweepstakesLobby::Instance()->OpenTab("sweepstakes"); break;
    case GameMode::SweepstakesHistory: SweepstakesLobby::Instance()->OpenTab("history"); break;
    case GameMode::SweepstakesWinners: SweepstakesLobby::Instance()->OpenTab("recentwinners"); break;
    default: break;
    }
}

// The limit itself counts: with a stamp of 12:00 and 5 minutes, the answer is true from 12:05 on.
bool GameLoader::WasAwayFor(double minutes) const {
    return m_outOfFocusTime.AddMinutes(minutes) <= Clock::Now();
}

void GameLoader::OnApplicationQuit() {
    // The flag lives in the preferences and outlasts the process, so without this the next launch
    // would still read 1.
    if (Profile::GetOnTournament() == 1) Profile::SetOnTournament(0);
    AWSController::Instance()->UnSubscribeAsync(false);
    if (const auto broadcasts = BroadcastDataManager::Instance(); broadcasts && broadcasts->liveVideoManager)
        broadcasts->liveVideoManager->ShutDown();
    const double minutes = RoundHalfToEven((Clock::Now() - startTime).TotalMinutes(), 2);
    EventManager::Instance()->Record_App_ApplicationQuit(static_cast<float>(minutes));
}
