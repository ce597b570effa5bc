/*
 * Runs the prize lobby's three tabs. Opening, tapping a tab and `OpenTab` all lead to
 * `AdjustAndSetupTab`, which remembers the tab, sets header and game mode through `ShowTab`, and
 * loads the content. The sweepstakes tab uses the manager's list while it is fresh and otherwise
 * fetches it; the other two start a routine at each visit. On closing, the game mode returns to
 * that of a game beneath, if there is one.
 */
#include "prizes/sweepstakes/SweepstakesLobby.h"

#include "bingo/round/BingoHUD.h"
#include "core/Enum.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "prizes/sweepstakes/SweepstakesDataManager.h"
#include "prizes/sweepstakes/SweepstakesItem.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Extension.h"
#include "shell/support/Profile.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tutorials/SweepstakesTutorialOverlay.h"

namespace {

// A HUD that is closing no longer counts as a game beneath.
template <class Hud>
bool IsPlayed() {
    return Hud::IsShown() && !Hud::Exist()->IsClosing();
}

std::optional<GameMode> GameBeneath() {
    if (IsPlayed<SlotsHUD>()) return GameMode::Slots;
    if (IsPlayed<BingoHUD>()) return GameMode::Bingo;
    return std::nullopt;
}

void StartTutorialIfDue() {
    if (!RemoteSettings::ShouldDisplaySweepstakes() || SweepstakesTutorialOverlay::HasCompletedTutorial()) return;
    // Opened unless it is already running, since `Open` here can be called again while the lobby
    // is shown, as by `ForceSweepstakesRefresh`.
    if (const auto tutorial = SweepstakesTutorialOverlay::Exist(); !tutorial || !tutorial->isOnTutorial)
        SweepstakesTutorialOverlay::Instance()->Open();
}

} // namespace

void SweepstakesLobby::OpenTab(const std::string& tab) {
    // Stored first, because `Open` takes its tab from here.
    tabOverride = tab;
    Open();
}

void SweepstakesLobby::Open() {
    GetNode().Set("overGame", GameBeneath().has_value());
    sweepstakesButton.SetActive(RemoteSettings::ShouldDisplaySweepstakes());
    AdjustMenus();
    BaseOverlay::Open();
    AdjustAndSetupTab(tabOverride);
    StartTutorialIfDue();
}

void SweepstakesLobby::Close() {
    // The tabs have set the mode to one of their own, so the game's has to be put back. With no
    // game beneath, the mode is left as it is.
    if (const auto game = GameBeneath()) Profile::SetGameMode(*game);
    BaseOverlay::Close();
}

void SweepstakesLobby::AdjustMenus() {
    if (MainLobbyOverlay::IsShown()) GetNode().Set("shift", MainLobbyOverlay::FeaturedShift());
}

void SweepstakesLobby::AdjustAndSetupTab(const std::string& tab) {
    tabOverride = tab;
    // A load begun on the sweepstakes tab may still have the indicator on when another tab is
    // chosen.
    m_sweepstakesLoadingIndicator.SetActive(false);
    if (tab == "history") {
        ShowTab(GameMode::SweepstakesHistory, "MY HISTORY", true);
        return UpdateHistory(false);
    }
    if (tab == "recentwinners") {
        // The back button follows the same setting as `sweepstakesButton`, while the history tab
        // has it regardless.
        ShowTab(GameMode::SweepstakesWinners, "RECENT WINNERS", RemoteSettings::ShouldDisplaySweepstakes());
        return UpdateRecentWinners(false);
    }
    ShowTab(GameMode::Sweepstakes, "CASH PRIZES", false);
    if (SweepstakesDataManager::Instance()->SweepstakesNeedsRefresh())
        UpdateSweepstakes(false);
    else
        PopulateSweepstakes();
}

void SweepstakesLobby::ShowTab(GameMode mode, const std::string& header, bool hasBackButton) {
    GetNode().Set("tab", EnumName(mode));
    m_headerText.SetText(header);
    m_headerBackButton.SetActive(hasBackButton);
    // Reopening the same tab changes no mode, so the top bar is left alone.
    if (Profile::GetGameMode() == mode) return;
    Profile::SetGameMode(mode);
    TopBarHUD::Instance()->UpdateMode();
}

void SweepstakesLobby::OnClickTab(const std::string& tab) {
    if (IsClosing()) return;
    AudioManager::PlayDefaultTapSound();
    AdjustAndSetupTab(tab);
}

void SweepstakesLobby::Back() {
    if (!IsClosing()) TopBarHUD::Instance()->OnClickBack();
}

void SweepstakesLobby::OnClickClose() {
    if (IsClosing()) return;
    AudioManager::PlayDefaultTapSound();
    Close();
    // Comes after `Close`, which may have changed the mode.
    TopBarHUD::Instance()->UpdateMode();
}

void SweepstakesLobby::UpdateSweepstakes(bool isRefresh) {
    if (!isRefresh) m_sweepstakesLoadingIndicator.SetActive(true);
    SweepstakesDataManager::Instance()->UpdateSweepstakes(Guard([this, isRefresh](bool success) {
        // On failure the cards already listed stay. The indicator goes off either way, or a failed
        // load would leave it on.
        if (success) PopulateSweepstakes();
        if (!isRefresh) m_sweepstakesLoadingIndicator.SetActive(false);
    }));
}

void SweepstakesLobby::PopulateSweepstakes() {
    // The old cards go first, or a second fill would list them twice. The new ones follow the
    // manager's order, and one without prizes hides itself in `Init`.
    Extension::DestroyChildren(m_sweepstakesListParent);
    for (const SweepstakesDataModel& sweepstakes : SweepstakesDataManager::Instance()->sweepstakes)
        Instantiate<SweepstakesItem>(m_sweepstakesListParent)->Init(sweepstakes);
}
