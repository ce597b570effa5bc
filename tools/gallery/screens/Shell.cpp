#include "engine/world/Scenes.h"
#include "shell/loading/BGOverlay.h"
#include "shell/loading/GenericLoadingOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "shell/popups/ConfirmationOverlay.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/startup/SplashController.h"
#include "tools/gallery/Gallery.h"

namespace {

/// The settings' own way there, with deletion allowed.
void AskToDeleteTheAccount(Pilot& pilot) {
    pilot.Stage(R"({"marketing": {"settings": {"AllowAccountDelete": true}}})");
    pilot.Tap("Settings");
    pilot.Tap("DELETE ACCOUNT");
    pilot.Until("PromptQuestionOverlay");
}

} // namespace

// As the app starts it.
GALLERY_SCREEN(SplashController) {
    Instantiate<SplashController>(Scenes::Persistent());
}

// As the game plays it before a machine or a bingo room.
GALLERY_SCREEN(LoadingOverlay) {
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
}

// As a login reports its progress.
GALLERY_SCREEN(ProgressLoadingOverlay) {
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    ProgressLoadingOverlay::Instance()->Open();
    ProgressLoadingOverlay::Instance()->SetProgress(0.65f, "Spinning Up The Slots...");
}

// Nothing in the game opens it any more.
GALLERY_SCREEN(GenericLoadingOverlay) {
    GenericLoadingOverlay::Instance()->Open();
}

// While the collections are on their way.
GALLERY_SCREEN(LoadingIndicatorOverlay) {
    // Once the lobby has slid in.
    pilot.Wait(2);
    pilot.Stage(R"({"sandbox": {"fault": {"route": "category=collections", "stall": true}}})");
    pilot.Tap("COLLECT");
    pilot.Until("LoadingIndicatorOverlay");
}

// The top bar's backdrop, lifted over the lobby so that it shows.
GALLERY_SCREEN(BGOverlay) {
    BGOverlay::Instance()->SetSortingOrder(1000);
    BGOverlay::Instance()->Open();
}

// As a failed download shows it.
GALLERY_SCREEN(PromptOverlay) {
    PromptOverlay::Instance()->Open("Download Error", "An error occurred when downloading assets. Please try again.");
}

GALLERY_SCREEN(PromptQuestionOverlay) {
    AskToDeleteTheAccount(pilot);
}

GALLERY_SCREEN(PromptQuestionOverlay_Input) {
    AskToDeleteTheAccount(pilot);
    pilot.Tap("DELETE");
    pilot.Until("Please confirm by typing delete:");
}

// Nothing in the game opens it any more.
GALLERY_SCREEN(ConfirmationOverlay) {
    ConfirmationOverlay::Instance()->Open("LEAVING SO SOON?", "Are you sure you want to leave this round?", {});
}

// As a sign-in that could not be renewed shows it.
GALLERY_SCREEN(NoInternetOverlay) {
    NoInternetOverlay::Instance()->Open("CONNECTION FAILED");
}
