/*
 * Brings up the tutorials of the lobby, the slots, the tournaments and the sweepstakes as a new
 * player meets them. Unsee clears the named flags and the record of a finished tutorial, after
 * which plain navigation makes the game open the dialogs. It has to run before that navigation.
 * Next then steps through the dialogs to the one wanted.
 */
#include "platform/Preferences.h"
#include "player/PlayerDataManager.h"
#include "slots/engine/SlotsGameController.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tutorials/MainLobbyTutorialOverlay.h"
#include "tutorials/SlotsTutorialOverlay.h"
#include "tutorials/TournamentTutorialOverlay.h"

namespace {

// Pauses before each tap but not after the last, so a caller that needs the next screen settled
// must wait for it.
void Next(Pilot& pilot, int times) {
    for (int screen = 0; screen < times; ++screen) {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }
}

/// The veteran's device and record as a new player's: the game opens the tutorials on its own.
void Unsee(Pilot& pilot, std::initializer_list<const char*> flags) {
    for (const char* flag : flags)
        Preferences::DeleteKey(flag);
    // The sandbox's player and the record already loaded in the app are both changed, so that the
    // two agree.
    pilot.Stage(R"({"sandbox": {"player": {"tutorialDone": false}}})");
    PlayerDataManager::Instance()->SetTutorialDone(false);
}

} // namespace

GALLERY_SCREEN(MainLobbyTutorialOverlay) {
    Unsee(pilot, {"mainlobby_tutorial"});
    // The lobby already stands on What's Hot, so the script leaves the page and comes back to
    // enter it with the flag cleared.
    pilot.Tap("PRIZES");
    pilot.Tap("WHAT'S HOT");
    pilot.Until("MainLobbyTutorialOverlay");
    pilot.Wait(1);
}

GALLERY_SCREEN(MainLobbyTutorialOverlay_Cards) {
    Unsee(pilot, {"mainlobby_tutorial"});
    pilot.Tap("PRIZES");
    pilot.Tap("WHAT'S HOT");
    pilot.Until("MainLobbyTutorialOverlay");
    Next(pilot, 1);
}

GALLERY_SCREEN(SlotsTutorialOverlay) {
    Unsee(pilot, {"slots_tutorial_p1", "slots_tutorial_p2"});
    pilot.Tap("SLOTS");
    pilot.Until("SlotsTutorialOverlay");
    pilot.Wait(1);
}

GALLERY_SCREEN(SlotsTutorialOverlay_Machine) {
    Unsee(pilot, {"slots_tutorial_p1", "slots_tutorial_p2"});
    pilot.Tap("SLOTS");
    pilot.Until("SlotsTutorialOverlay");
    pilot.Wait(1);
    pilot.Tap("ThemeButton");
    // A loaded machine can still be covered by the loading overlay, so both are awaited before the
    // dialogs are tapped.
    pilot.Until("the machine", [] { return SlotsGameController::IsLoaded(); });
    pilot.UntilGone("LoadingOverlay");
    Next(pilot, 3);
}

GALLERY_SCREEN(TournamentTutorialOverlay) {
    Unsee(pilot, {"tournament_tutorial_p1", "tournament_tutorial_p2"});
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards", [] { return !TournamentLobby::Exist()->activeTournaments.empty(); });
    pilot.Until("TournamentTutorialOverlay");
}

GALLERY_SCREEN(TournamentTutorialOverlay_Panel) {
    // The first flag stays set, so that the lobby's part of the tutorial does not stand in the way
    // of entering the tournament.
    Unsee(pilot, {"tournament_tutorial_p2"});
    pilot.Tap("TOURNAMENTS");
    SlotsPlay::EnterTournamentByTaps(pilot);
    pilot.Until("TournamentTutorialOverlay");
    Next(pilot, 1);
}

// A first visit to the page.
GALLERY_SCREEN(SweepstakesTutorialOverlay) {
    Preferences::DeleteKey("sweepstakes_tutorial");
    pilot.Tap("PRIZES");
    pilot.Until("SweepstakesTutorialOverlay");
    // Three dialogs are passed, and the wait for the page's own text then covers the missing pause
    // after the last tap.
    Next(pilot, 3);
    pilot.Until("PLAY TO EARN");
}
