/*
 * Brings a running app into a slot machine and plays spins there, mixing direct calls on the
 * game's singletons with taps through the Pilot. Whatever takes time is started first and then
 * waited for with Until or UntilGone, so that the next step finds the state it needs. Open fills
 * in the shared Profile itself, whereas the ways in by the lobby go through the game's own
 * buttons. A spin's outcome is staged before the wheel starts, and Finish waits for the wheel
 * afterwards.
 */
#include "tools/pilot/SlotsPlay.h"

#include "lobby/main/MainLobbyOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"

void SlotsPlay::Open(Pilot& pilot, const Theme& theme, int betCategory) {
    // A machine that is still loaded is left first, and its loading screen waited out, before the
    // overlay is played again for the new one.
    if (SlotsGameController::IsLoaded()) {
        TopBarHUD::Instance()->OnClickBack(true);
        pilot.UntilGone("LoadingOverlay");
    }
    if (const auto lobby = MainLobbyOverlay::Exist()) lobby->Close();
    LoadingOverlay::Instance()->Play(true, GameMode::Slots);
    const auto storage = SpriteStorage::Instance();
    const RoutineHandle download = storage->StartRoutine(storage->CoroutineDownloadLevel(theme.Chapter()));
    // The handle turns false when the routine has ended; the condition reads it by reference at
    // each check.
    pilot.Until("the machine's art has loaded", [&] { return !download; });

    // Create and Init receive neither theme nor bet category, so both have to be in Profile before
    // the controller is made.
    Profile::CurrentTheme = theme;
    Profile::SetCurrentChapter(theme.Chapter());
    Profile::SetBetCategory(betCategory);
    Profile::SetStartingBet(0);
    Profile::SetGameMode(GameMode::Slots);
    TopBarHUD::Instance()->UpdateMode();
    SlotsHUD::Instance()->Open();
    SlotsGameController::Create(GameLoader::Instance()->GetNode());
    SlotsGameController::Instance()->Init();
}

void SlotsPlay::Enter(Pilot& pilot, const Theme& theme, int betCategory) {
    Open(pilot, theme, betCategory);
    // Open has put this overlay up, so its disappearance marks the end of loading.
    pilot.UntilGone("LoadingOverlay");
}

void SlotsPlay::EnterFromLobby(Pilot& pilot, const Theme& theme) {
    const auto storage = SpriteStorage::Instance();
    const RoutineHandle download = storage->StartRoutine(storage->CoroutineDownloadLevel(theme.Chapter()));
    // The art is fetched before the button is pressed, so that the press meets a machine that is
    // already downloaded.
    pilot.Until("the machine's art has loaded", [&] { return !download; });
    MainLobbyOverlay::Instance()->OnMachineButton(theme.Chapter(), false, false);
    // Waiting for the overlay alone could succeed too early, before it has appeared; the loaded
    // controller shows that the entry is under way.
    pilot.Until("the machine", [] { return SlotsGameController::IsLoaded(); });
    pilot.UntilGone("LoadingOverlay");
}

void SlotsPlay::EnterByTaps(Pilot& pilot, const Theme& theme, int betCategory) {
    if (SlotsGameController::IsLoaded()) {
        pilot.Tap("TopBarHUD.m_backButton");
        pilot.Until("MainLobbyOverlay");
        pilot.UntilGone("LoadingOverlay");
    }
    // The tab that is open cannot be tapped.
    pilot.TryTap("MainLobbyOverlay.slotsButton");
    // A machine whose art is missing downloads it on the first tap.
    if (!SpriteStorage::IsCached(theme.Chapter())) {
        // This tap only starts the download. The machine is opened by the second tap, below, once
        // the art is cached.
        pilot.Tap(theme.DisplayName());
        pilot.Until("the machine's art", [&] { return SpriteStorage::IsCached(theme.Chapter()); });
    }
    pilot.Tap(theme.DisplayName());
    pilot.Until("MachineSelectionOverlay");
    // The category is the button's index: 2 taps "MachineSelectionOverlay.m_catbutton[2]".
    pilot.Tap(fmt::format("MachineSelectionOverlay.m_catbutton[{}]", betCategory));
    pilot.Until("the machine", [] { return SlotsGameController::IsLoaded(); });
    pilot.UntilGone("LoadingOverlay");
}

void SlotsPlay::EnterTournamentByTaps(Pilot& pilot) {
    pilot.Tap("ENTER NOW");
    pilot.Until("TournamentHUD");
    pilot.UntilGone("LoadingOverlay");
}

void SlotsPlay::Spin(Pilot& pilot, const Json& order) {
    // An order of "bonus" is staged as {"sandbox": {"spin": "bonus"}}, and has to be in place
    // before the wheel starts. A null order stages nothing.
    if (!order.is_null()) pilot.Stage({{"sandbox", {{"spin", order}}}});
    SlotsGameController::Instance()->CoroutineSpinWheel();
}

void SlotsPlay::TapSpin(Pilot& pilot, const Json& order) {
    if (!order.is_null()) pilot.Stage({{"sandbox", {{"spin", order}}}});
    pilot.Tap("SPIN");
}

void SlotsPlay::LevelUpToMysteryGift(Pilot& pilot) {
    // The player must be close enough to the next level for one losing spin to reach it, or the
    // overlay awaited next does not come.
    Spin(pilot, "lose");
    pilot.Until("LevelUpOverlay");
    pilot.Tap("COLLECT");
    pilot.Until("TAP TO CLAIM");
    pilot.Tap("TAP TO CLAIM");
    // The label may be gone after the first tap, so the second is only an attempt.
    pilot.TryTap("TAP TO CLAIM");
    pilot.Tap("SKIP");
}

void SlotsPlay::Finish(Pilot& pilot) {
    pilot.Until("the spin has ended", [] { return !SlotsGameController::Instance()->IsSpinning(); });
}

std::vector<Theme> SlotsPlay::OpenMachines() {
    std::vector<Theme> open;
    // A machine counts as open when it has data, has an unlock level and that level is not above
    // the player's: at level 10, one that unlocks at 10 is listed and one at 11 is not. The tests
    // run in that order, so a missing machine or level is never dereferenced.
    const int level = PlayerDataManager::Instance()->Level();
    for (const Theme& theme : Theme::List())
        if (const auto machine = SlotsDataManager::Instance()->GetSlotFromTheme(theme);
            machine && machine->UnlockLevel(0) && *machine->UnlockLevel(0) <= level)
            open.push_back(theme);
    return open;
}
