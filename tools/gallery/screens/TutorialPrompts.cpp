/*
 * Brings up tutorial dialogs for bingo, registration and the design home at a chosen step. Each
 * helper first clears what marks its tutorial as seen, then takes the route that triggers it, and
 * hands the number of dialogs to pass to Continue. The order matters, since the marks have to be
 * gone before the tutorial's trigger is reached. The taps are positions in a sequence, so a dialog
 * added or removed shifts the screens after it.
 */
#include "meta/home/DesignHomeManager.h"
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "sandbox/players/Levels.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"
#include "tutorials/DesignHomeTutorialOverlay.h"
#include "tutorials/PostGameTutorialOverlay.h"

namespace {

// Pauses before each tap and once after the last, so two taps take 1.5 seconds of waiting and none
// still takes half a second.
void Continue(Pilot& pilot, int times) {
    for (int tap = 0; tap < times; ++tap) {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }
    pilot.Wait(0.5);
}

/// Into the demonstration round, on the screen after that many taps.
void Demonstrate(Pilot& pilot, int taps) {
    // Only the second key is cleared here. OpenBingoLobby clears both, and meets the tutorial in
    // the lobby before any round is joined.
    Preferences::DeleteKey("bingo_tutorial_p2");
    // A round's first tile leads straight into the demonstration.
    pilot.Link("brivanacasino://?action=openbingo");
    pilot.Until("BingoItem");
    pilot.Wait(1);
    pilot.Tap("BingoItem.joinButton");
    pilot.Until("Let's play Bingo!");
    Continue(pilot, taps);
}

/// After a level-up on a machine, which ends by asking a guest to sign in.
void Register(Pilot& pilot, int taps) {
    Preferences::DeleteKey("register_slots_tutorial");
    const int level = PlayerDataManager::Instance()->Level();
    // Puts the player one point short of the next level: if leaving this one takes 1,000, the
    // experience becomes 999, and even a lost spin can tip it over.
    pilot.Stage({{"sandbox", {{"player", {{"exp", sandbox::ExperienceToLeave(level) - 1}}}}},
                 {"marketing", {{"settings", {{"LevelUpDoublePromptEnable", "false"}}}}}});
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    SlotsPlay::TapSpin(pilot, "lose");
    pilot.Until("LevelUpOverlay");
    pilot.Tap("COLLECT");
    // The veteran's next level brings a machine, whose popup comes first.
    pilot.Until("ThemePopupOverlay");
    pilot.Tap("ThemePopupOverlay.closeButton");
    pilot.Until("PostGameTutorialOverlay");
    Continue(pilot, taps);
}

void OpenBingoLobby(Pilot& pilot, int taps) {
    Preferences::DeleteKey("bingo_tutorial_p1");
    Preferences::DeleteKey("bingo_tutorial_p2");
    pilot.Link("brivanacasino://?action=openbingo");
    pilot.Until("BingoTutorialOverlay");
    Continue(pilot, taps);
}

void GoHome(Pilot& pilot, int taps) {
    // Both the player's record and the device's key are reset before the tap that opens the home.
    PlayerDataManager::Instance()->SetMansionTutorialDone(false);
    Preferences::DeleteKey("designhome_tutorial");
    pilot.Tap("TopBarHUD.designHomeButton");
    pilot.Until("DesignHomeTutorialOverlay");
    // Two dialogs come before the loading and the rest after it. The caller's count covers only
    // the rest, so GoHome(pilot, 1) makes three taps in all.
    Continue(pilot, 2);
    pilot.UntilGone("LoadingIndicatorOverlay");
    Continue(pilot, taps);
}

} // namespace

GALLERY_SCREEN(BingoTutorialOverlay) {
    OpenBingoLobby(pilot, 1);
}

GALLERY_SCREEN(BingoTutorialOverlay_PlayNow) {
    OpenBingoLobby(pilot, 4);
}

GALLERY_SCREEN(BingoTutorialOverlay_Demonstration) {
    // No taps, so the first dialog stays up. The card, the moneyball and the card choice follow
    // after 3, 4 and 5.
    Demonstrate(pilot, 0);
}

GALLERY_SCREEN(BingoTutorialOverlay_Moneyball) {
    Demonstrate(pilot, 4);
}

GALLERY_SCREEN(BingoTutorialOverlay_Card) {
    Demonstrate(pilot, 3);
}

GALLERY_SCREEN(BingoTutorialOverlay_CardChoice) {
    Demonstrate(pilot, 5);
}

GALLERY_SCREEN(PostGameTutorialOverlay) {
    Register(pilot, 1);
}

GALLERY_SCREEN(PostGameTutorialOverlay_SignIn) {
    Register(pilot, 2);
}

GALLERY_SCREEN(DesignHomeTutorialOverlay) {
    GoHome(pilot, 1);
}

GALLERY_SCREEN(DesignHomeTutorialOverlay_SofaSpot) {
    GoHome(pilot, 1);
    pilot.Tap("DECORATE");
    pilot.Wait(0.5);
}

GALLERY_SCREEN(DesignHomeTutorialOverlay_Sofa) {
    GoHome(pilot, 1);
    pilot.Tap("DECORATE");
    pilot.Tap("Sofa");
    pilot.Wait(0.5);
}

GALLERY_SCREEN(DesignHomeTutorialOverlay_Submit) {
    GoHome(pilot, 1);
    pilot.Tap("DECORATE");
    pilot.Tap("Sofa");
    // The label is asked of the manager, so the tap follows the furniture's name if that changes.
    pilot.Tap(DesignHomeManager::Instance()->GetFurnitureFullName(FurnitureType::Modern, FurnitureClass::Sofa));
    pilot.Wait(0.5);
}
