#include "player/avatars/AvatarOverlay.h"
#include "player/settings/GuestOverlay.h"
#include "player/settings/LanguageOverlay.h"
#include "player/settings/SettingsOverlay.h"
#include "services/help/FeedbackOverlay.h"
#include "services/help/RateOverlay.h"
#include "tools/gallery/Gallery.h"

GALLERY_SCREEN(SettingsOverlay) {
    SettingsOverlay::Instance()->Open();
}

GALLERY_SCREEN(SettingsOverlay_Everything) {
    pilot.Stage(R"({"marketing": {"settings": {"AllowAppleLogin": true, "AllowAccountDelete": true}}})");
    SettingsOverlay::Instance()->Open();
}

GALLERY_DEVELOPMENT_SCREEN(SettingsOverlay_Development) {
    SettingsOverlay::Instance()->Open();
}

GALLERY_DEVELOPMENT_SCREEN(SimulatedSheet_MediationDebugger) {
    SettingsOverlay::Instance()->Open();
    pilot.Tap("CHECK ADS");
}

GALLERY_SCREEN(AvatarOverlay) {
    AvatarOverlay::Instance()->Open();
    pilot.Tap("Cleo");
}

GALLERY_SCREEN(AvatarOverlay_Flags) {
    AvatarOverlay::Instance()->Open();
    pilot.Tap("FLAGS");
}

GALLERY_SCREEN(ConfirmAvatar) {
    AvatarOverlay::Instance()->Open();
    for (const char* control : {"CUTE", "Next", "Next"})
        pilot.Tap(control);
    pilot.Wait(1);
    pilot.Tap("250K Chips");
}

GALLERY_SCREEN(GuestOverlay) {
    GuestOverlay::Instance()->OpenWithHost();
}

GALLERY_SCREEN(LanguageOverlay) {
    LanguageOverlay::Instance()->Open();
}

GALLERY_SCREEN(RateOverlay) {
    RateOverlay::Instance()->Open();
}

GALLERY_SCREEN(FeedbackOverlay) {
    FeedbackOverlay::Instance()->Open();
}
