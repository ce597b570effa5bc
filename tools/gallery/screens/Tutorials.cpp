#include "lobby/main/MainLobbyOverlay.h"
#include "platform/Preferences.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"
#include "tournaments/TournamentLobby.h"
#include "tutorials/MainLobbyTutorialOverlay.h"
#include "tutorials/SlotsTutorialOverlay.h"
#include "tutorials/TournamentTutorialOverlay.h"

namespace {

void Next(Pilot& pilot, int times) {
    for (int screen = 0; screen < times; ++screen) {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }
}

} // namespace

GALLERY_SCREEN(MainLobbyTutorialOverlay) {
    MainLobbyOverlay::Instance()->Open();
    pilot.Wait(1);
    MainLobbyTutorialOverlay::Instance()->Open();
}

GALLERY_SCREEN(MainLobbyTutorialOverlay_Cards) {
    MainLobbyOverlay::Instance()->Open();
    pilot.Wait(1);
    MainLobbyTutorialOverlay::Instance()->Open();
    Next(pilot, 1);
}

GALLERY_SCREEN(SlotsTutorialOverlay) {
    pilot.Tap("SLOTS");
    pilot.Wait(1);
    SlotsTutorialOverlay::Instance()->Open();
}

GALLERY_SCREEN(SlotsTutorialOverlay_Machine) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    SlotsTutorialOverlay::Instance()->Open();
    Next(pilot, 3);
}

GALLERY_SCREEN(TournamentTutorialOverlay) {
    pilot.Tap("TOURNAMENTS");
    pilot.Until("the cards", [] { return !TournamentLobby::Exist()->activeTournaments.empty(); });
    TournamentTutorialOverlay::Instance()->Open();
}

GALLERY_SCREEN(TournamentTutorialOverlay_Panel) {
    pilot.Tap("TOURNAMENTS");
    pilot.Tap("ENTER NOW");
    pilot.Until("TournamentHUD");
    pilot.UntilGone("LoadingOverlay");
    TournamentTutorialOverlay::Instance()->Open();
    Next(pilot, 1);
}

// A first visit to the page.
GALLERY_SCREEN(SweepstakesTutorialOverlay) {
    Preferences::DeleteKey("sweepstakes_tutorial");
    pilot.Tap("PRIZES");
    pilot.Until("SweepstakesTutorialOverlay");
    Next(pilot, 3);
    pilot.Until("PLAY TO EARN");
}
