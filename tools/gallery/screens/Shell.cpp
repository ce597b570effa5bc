#include "engine/world/Scenes.h"
#include "shell/loading/BGOverlay.h"
#include "shell/loading/GenericLoadingOverlay.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "shell/popups/ConfirmationOverlay.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/startup/SplashController.h"
#include "tools/gallery/Gallery.h"

GALLERY_SCREEN(SplashController) {
    Instantiate<SplashController>(Scenes::Persistent());
}

GALLERY_SCREEN(LoadingOverlay) {
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
}

GALLERY_SCREEN(ProgressLoadingOverlay) {
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    ProgressLoadingOverlay::Instance()->Open();
    ProgressLoadingOverlay::Instance()->SetProgress(0.65f, "Spinning Up The Slots...");
}

GALLERY_SCREEN(GenericLoadingOverlay) {
    GenericLoadingOverlay::Instance()->Open();
}

GALLERY_SCREEN(LoadingIndicatorOverlay) {
    LoadingIndicatorOverlay::Instance()->Open();
}

GALLERY_SCREEN(BGOverlay) {
    BGOverlay::Instance()->SetSortingOrder(1000);
    BGOverlay::Instance()->Open();
}

GALLERY_SCREEN(PromptOverlay) {
    PromptOverlay::Instance()->Open("Download Error", "An error occurred when downloading assets. Please try again.");
}

GALLERY_SCREEN(PromptQuestionOverlay) {
    PromptQuestionOverlay::Instance()->Open(
        "DOUBLE IT?", "Watch a video to turn your <color=yellow>250,000</color> coins into <size=72>500,000</size>!",
        "WATCH", "NO THANKS", {}, {}, true, false, true);
}

GALLERY_SCREEN(PromptQuestionOverlay_Input) {
    PromptQuestionOverlay::Instance()->OpenInput("PROMO CODE", "Have a code? Enter it to claim your prize.",
                                                 "Your code", "ENTER", {}, {}, true, true);
}

GALLERY_SCREEN(ConfirmationOverlay) {
    ConfirmationOverlay::Instance()->Open("LEAVING SO SOON?", "Are you sure you want to leave this round?", {});
}

GALLERY_SCREEN(NoInternetOverlay) {
    NoInternetOverlay::Instance()->Open("CONNECTION FAILED");
}
