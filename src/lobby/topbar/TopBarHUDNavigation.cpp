/*
 * Takes the player back, one step at a time or all the way to the lobby. OnClickBack picks the
 * step from the current game mode and mostly hands it to the screen of that mode.
 * ReturnToLobbyRoutine repeats such steps until the home mode is reached, and opens the main lobby
 * directly if they don't lead there. The Android back key goes to open popups first and becomes an
 * ordinary step back only when none of them takes it.
 */
#include "lobby/topbar/TopBarHUD.h"

#include "backend/login/CasinoServer.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "engine/world/Application.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/BackMenu.h"
#include "lobby/topbar/OpenPopups.h"
#include "meta/home/DesignHomeOverlay.h"
#include "platform/RuntimePlatform.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/view/hud/SlotsHUD.h"
#include "store/ads/AdsManager.h"
#include "tournaments/TournamentHUD.h"
#include "tournaments/TournamentLobby.h"

namespace {

/// Some modes have no step back, and some steps keep the mode, so the way home needs a bound.
constexpr int mostStepsHome = 10;
constexpr double loadingScreenSeconds = 1;

template <class Screen>
void CloseIfThere() {
    if (const auto screen = Screen::Exist()) screen->Close();
}

} // namespace

void TopBarHUD::OnClickBack(bool silent, const std::string& source) {
    if (!silent) AudioManager::PlayDefaultTapSound();
    // With the setting off, the source is replaced by "unspecified", so LeaveSlots can't recognise
    // "inactivity" and treats the exit like a tap.
    const std::string effectiveSource = RemoteSettings::EnableAdSkipOnTimeout() ? source : "unspecified";

    switch (Profile::GetGameMode()) {
    case GameMode::Slots: return LeaveSlots(effectiveSource);
    case GameMode::Bingo:
        // Without a HUD the step does nothing and the mode stays, one of the cases for which the
        // way home is bounded.
        if (const auto bingo = BingoHUD::Exist()) bingo->Close(effectiveSource);
        return;
    case GameMode::BingoMenu: return BingoMenuOverlay::Instance()->OnClickBack();
    case GameMode::BingoMainMenu: CloseIfThere<BingoLobby>(); return MainLobbyOverlay::Instance()->Open();
    case GameMode::SlotsMenu: return MainLobbyOverlay::Instance()->Open();
    case GameMode::DesignHome:
        if (const auto home = DesignHomeOverlay::Exist()) home->OnTapBackButton();
        return;
    case GameMode::TournamentLobby:
        Profile::SetOnTournament(0);
        CloseIfThere<TournamentLobby>();
        return MainLobbyOverlay::Instance()->Open();
    case GameMode::SweepstakesHistory:
    case GameMode::SweepstakesWinners:
        // History and winners normally step back to the sweepstakes tab, and leaving the lobby
        // takes another step. With sweepstakes switched off there is no such tab, so they leave at
        // once.
        if (!RemoteSettings::ShouldDisplaySweepstakes()) return LeaveSweepstakes();
        return SweepstakesLobby::Instance()->AdjustAndSetupTab("sweepstakes");
    case GameMode::Sweepstakes: return LeaveSweepstakes();
    default: return;
    }
}

void TopBarHUD::LeaveSlots(const std::string& source) {
    // The HUD and the tournament state are read before anything closes, since both are needed
    // afterwards; the HUD is tested again before its panel is used.
    const auto hud = SlotsHUD::Exist();
    const bool wasTournament = Profile::GetOnTournament() == 1;
    LoadingOverlay::Instance()->Play(false, GameMode::Slots);
    if (const auto machine = SlotsGameController::Instance()) machine->Close();
    CloseIfThere<SlotsHUD>();

    if (wasTournament) {
        if (const auto panel = hud ? hud->Tournament_HUD().GetComponent<TournamentHUD>() : nullptr)
            panel->CheckIfFinishedTournamentFully();
        // Cleared before UpdateCoins, which checks this value to choose between credits and coins.
        Profile::SetOnTournament(0);
        UpdateCoins(false);
    } else if (!CasinoServer::IsLoggingIn && source != "inactivity") {
        // Reached only when leaving an ordinary game: not after a tournament, during a login or
        // for inactivity.
        AdsManager::Instance()->ShowInterstitialAdWithConstraints("SLOT_LEAVING");
    }

    if (HasNavigatedFromWhatsHot)
        MainLobbyOverlay::Instance()->Open();
    else
        MainLobbyOverlay::Instance()->OpenTab(wasTournament ? "tournaments" : "slots", "");
}

void TopBarHUD::LeaveSweepstakes() {
    CloseIfThere<SweepstakesLobby>();
    // The sweepstakes may lie over a game that is still shown. The mode then returns to that game,
    // slots being checked first; otherwise the main lobby opens.
    if (!SlotsHUD::IsShown() && !BingoHUD::IsShown()) return MainLobbyOverlay::Instance()->Open();
    Profile::SetGameMode(SlotsHUD::IsShown() ? GameMode::Slots : GameMode::Bingo);
    UpdateMode();
}

void TopBarHUD::ReturnToLobby(bool useLoadingScreen, bool shouldClosePopups, const std::string& source) {
    StartRoutine(ReturnToLobbyRoutine(useLoadingScreen, shouldClosePopups, source));
}

// Takes the source by value, because the routine can outlive the caller's string while it waits.
Routine TopBarHUD::ReturnToLobbyRoutine(bool useLoadingScreen, bool shouldClosePopups, std::string source) {
    if (useLoadingScreen) LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    if (shouldClosePopups) OpenPopups::CloseAll(m_backMenuBar->GetNode());
    // A round that has ended closes without asking.
    if (BingoHUD::IsShown() && BingoHUD::Exist()->controller) BingoHUD::Exist()->controller->endGame = true;

    const bool hasWhatsHot = RemoteSettings::ShouldDisplayCash() && RemoteSettings::ShouldDisplayWhatsHot();
    const GameMode home = hasWhatsHot ? GameMode::Standby : GameMode::SlotsMenu;
    // A player already home takes no step. In a mode without a step back, all ten calls change
    // nothing, and the line below opens the lobby tab instead.
    for (int step = 0; step < mostStepsHome && Profile::GetGameMode() != home; ++step)
        OnClickBack(true, source);
    if (Profile::GetGameMode() != home) MainLobbyOverlay::Instance()->OpenTab(hasWhatsHot ? "hot" : "slots", "");

    if (!useLoadingScreen) co_return;
    co_await Seconds(loadingScreenSeconds);
    // A login in progress keeps the loading screen up, so it is not closed here.
    if (!CasinoServer::IsLoggingIn) CloseIfThere<LoadingOverlay>();
}

void TopBarHUD::OnUpdate() {
    if (Application::WasKeyPressed(Key::Back) && CurrentPlatform() == RuntimePlatform::Android) OnBackKey();
}

void TopBarHUD::OnBackKey() {
    // The machine's paytable is a dialog, and closes there.
    if (OpenPopups::TakeBackKey(m_backMenuBar->GetNode())) return;
    // On the main lobby the key does nothing more, and elsewhere it respects a disabled back
    // button, just as a tap would.
    if (Profile::GetGameMode() != GameMode::Standby && m_backButton.Interactable()) OnClickBack();
}
