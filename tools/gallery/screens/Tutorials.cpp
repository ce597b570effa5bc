#include "lobby/main/MainLobbyOverlay.h"
#include "tools/gallery/Gallery.h"
#include "tutorials/MainLobbyTutorialOverlay.h"

GALLERY_SCREEN(MainLobbyTutorialOverlay) {
    MainLobbyOverlay::Instance()->Open();
    pilot.Wait(1);
    MainLobbyTutorialOverlay::Instance()->Open();
}

GALLERY_SCREEN(MainLobbyTutorialOverlay_Cards) {
    MainLobbyOverlay::Instance()->Open();
    pilot.Wait(1);
    MainLobbyTutorialOverlay::Instance()->Open();
    pilot.Wait(1);
    pilot.Tap("TutorialDialogDisplay.dialogButton");
}
