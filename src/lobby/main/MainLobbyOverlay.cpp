/*
 * Switches the lobby between its five tabs and keeps its content clear of the top bar's featured
 * tiles. A tab click first brings the player back from a game through ReturnFromGame; then
 * HandleTabSupport shows the wanted tab and hides the other four. Opening the lobby ends in the
 * same HandleTabSupport, so mode, top bar and tab buttons are set in one place. The horizontal
 * shift is stored on tabbedInnerRect, from where FeaturedShift hands it out, and the lobbies of
 * the other features are told to adjust whenever it changes.
 */
#include "lobby/main/MainLobbyOverlay.h"

#include "bingo/lobby/BingoLobby.h"
#include "bingo/round/BingoHUD.h"
#include "engine/Tween.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "prizes/InstantWinItem.h"
#include "prizes/sweepstakes/SweepstakesLobby.h"
#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/Profile.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tournaments/TournamentLobby.h"
#include "tutorials/MainLobbyTutorialOverlay.h"
#include "tutorials/SlotsTutorialOverlay.h"

namespace {

// The name lets a new slide stop the old one without touching other tweens on the node.
constexpr const char* slideName = "AdjustMenus";
constexpr float slideSeconds = 0.5f;

bool HasWhatsHot() {
    return RemoteSettings::ShouldDisplayCash() && RemoteSettings::ShouldDisplayWhatsHot();
}

template <class Lobby>
void CloseIfShown() {
    // IsShown guards the use of Exist, and a lobby already on its way out is not closed a second
    // time.
    if (Lobby::IsShown() && !Lobby::Exist()->IsClosing()) Lobby::Exist()->Close();
}

/// The prize lobby also opens over a game, and is then none of the main lobby's business.
void CloseSweepstakesTab() {
    // A HUD that is closing no longer counts as a game, so the prize lobby can then be closed like
    // the other tabs.
    const auto isPlayed = [](const auto& hud) { return hud && hud->IsActive() && !hud->IsClosing(); };
    if (!isPlayed(SlotsHUD::Exist()) && !isPlayed(BingoHUD::Exist())) CloseIfShown<SweepstakesLobby>();
}

template <class... Lobby>
void AdjustShownLobbies() {
    ((Lobby::IsShown() ? Lobby::Exist()->AdjustMenus() : void()), ...);
}

} // namespace

MainLobbyOverlay::MainLobbyOverlay() = default;

void MainLobbyOverlay::OnCreate() {
    BaseGameBundleOverlay::OnCreate();
    menuTitle.SetText(RemoteSettings::WhatsHotMenuTitle());
    whatsHotButton.SetActive(HasWhatsHot());
    sweepstakesButton.SetActive(RemoteSettings::ShouldDisplayCash() && RemoteSettings::ShouldDisplaySweepstakes());
    tournamentButton.SetActive(RemoteSettings::ShouldDisplayTournaments());
    CreateThemeButtons();
}

void MainLobbyOverlay::OpenTab(const std::string& tab, const std::string& innerTab) {
    // Placed at once, before the screen opens, so that the content does not slide while it
    // appears.
    AdjustMenusForFeaturedSale(true);
    BaseGameBundleOverlay::Open();
    HandleTabSupport(tab == "hot" && !HasWhatsHot() ? "slots" : tab, innerTab);
    StartRoutine(PlayerDataManager::Instance()->StartLevelUpQueue());
}

void MainLobbyOverlay::OnClickSweepstakesLobby(bool silent, const std::string& tab) {
    const std::string usualTab = RemoteSettings::ShouldDisplaySweepstakes() ? "sweepstakes" : "recentwinners";
    OnClickTab("sweeps", tab.empty() ? usualTab : tab, silent);
}

void MainLobbyOverlay::OnClickTab(const std::string& tab, const std::string& innerTab, bool silent) {
    if (!silent) AudioManager::PlayDefaultTapSound();
    // Must come before the tab is chosen: it may call Open, which selects "hot" and would override
    // the wanted tab.
    ReturnFromGame();
    HandleTabSupport(tab, innerTab);
}

/// A link or a reward can call on the lobby from anywhere, and the mode must not change under a game.
void MainLobbyOverlay::ReturnFromGame() {
    const GameMode mode = Profile::GetGameMode();
    // In these two modes the lobby can still be active and yet not be what the player sees, so
    // being active is not enough to stay put.
    const bool isCovered = mode == GameMode::DesignHome || mode == GameMode::BingoMenu;
    if (IsActive() && !IsClosing() && !isCovered) return;
    TopBarHUD::Instance()->ReturnToLobby(false, false);
    // Asked again because ReturnToLobby may already have brought the lobby back.
    if (!IsActive() || IsClosing()) Open();
}

void MainLobbyOverlay::HandleTabSupport(const std::string& target, const std::string& innerTab) {
    struct Tab {
        std::string_view name;
        GameMode mode;
        Button button;
        Action show;
        Action hide;
    };
    // The table lives only for this call, which is why the "sweeps" entry can capture innerTab by
    // reference.
    const Tab tabs[] = {
        {"hot", GameMode::Standby, whatsHotButton, [this] { ShowHotTab(); }, [this] { hotTabGroup.SetActive(false); }},
        {"slots", GameMode::SlotsMenu, slotsButton, [this] { ShowSlotsTab(); },
         [this] { themeTabGroup.SetActive(false); }},
        {"sweeps", GameMode::Sweepstakes, sweepstakesButton, [&] { SweepstakesLobby::Instance()->OpenTab(innerTab); },
         CloseSweepstakesTab},
        {"tournaments", GameMode::TournamentLobby, tournamentButton, [] { TournamentLobby::Instance()->Open(); },
         CloseIfShown<TournamentLobby>},
        {"bingo", GameMode::BingoMainMenu, bingoButton, [] { BingoLobby::Instance()->Open(); },
         CloseIfShown<BingoLobby>},
    };
    // For "bingo", the first four entries are hidden in turn, then the mode becomes BingoMainMenu
    // and the bingo lobby opens. A name that is not in the table hides all five and leaves the
    // mode alone.
    for (const Tab& tab : tabs) {
        const bool isSelected = tab.name == target;
        if (isSelected) {
            // Mode and top bar change before the tab is shown, so whatever opens there already
            // finds the new mode.
            Profile::SetGameMode(tab.mode);
            TopBarHUD::Instance()->UpdateMode();
        }
        Call(isSelected ? tab.show : tab.hide);
        tab.button.SetInteractable(!isSelected);
        tab.button.Set("selected", isSelected);
    }
}

void MainLobbyOverlay::ShowHotTab() {
    hotTabGroup.SetActive(true);
    StartRoutine(UpdateWhatsHot());
    // Comes up with each showing of the tab until it has been completed.
    if (!MainLobbyTutorialOverlay::HasCompletedTutorial()) MainLobbyTutorialOverlay::Instance()->Open();
}

void MainLobbyOverlay::ShowSlotsTab() {
    themeTabGroup.SetActive(true);
    StartRoutine(UpdateSlots());
    if (!SlotsTutorialOverlay::HasCompletedPartOne()) SlotsTutorialOverlay::Instance()->Open();
}

void MainLobbyOverlay::AdjustMenusForFeaturedSale(bool fromOpen) {
    const float target = TargetShift();
    // A running slide would go on writing its own offsets over the new ones.
    Tween::Stop(GetNode(), slideName);
    if (fromOpen) return OnUpdateAdjustMenusTween(target);
    // Starts from where the content stands now, so a slide interrupted halfway turns round without
    // a jump.
    Tween::Value(this, FeaturedShift(), target,
                 {.time = slideSeconds,
                  .ease = Ease::InOutCubic,
                  .name = slideName,
                  .onComplete = [this] { OnCompleteAdjustMenusTween(); }},
                 [this](float offset) { OnUpdateAdjustMenusTween(offset); });
}

float MainLobbyOverlay::TargetShift() const {
    // Without a top bar, or without tiles in it, the content goes back to 0.
    const bool hasTiles = TopBarHUD::IsShown() && TopBarHUD::Exist()->hasFeaturedActive;
    return hasTiles ? tabbedInnerRect.Get<float>("featuredShift") : 0;
}

/// The tiles may have come or gone during the slide.
void MainLobbyOverlay::OnCompleteAdjustMenusTween() {
    OnUpdateAdjustMenusTween(TargetShift());
}

void MainLobbyOverlay::OnUpdateAdjustMenusTween(float offset) {
    // Stored before the lobbies adjust, because they can read it through FeaturedShift.
    tabbedInnerRect.Set("shift", offset);
    AdjustShownLobbies<TournamentLobby, BingoLobby, SweepstakesLobby>();
}

float MainLobbyOverlay::FeaturedShift() {
    // Static, so it can be asked before the main lobby exists; the answer is then 0.
    return Exist() ? Exist()->tabbedInnerRect.Get<float>("shift") : 0;
}
