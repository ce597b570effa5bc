/*
 * Drives the app by taps to the settings and avatar overlays and to what opens from them.
 * OpenSettings and OpenAvatars tap a button and then wait for the overlay, so that the taps which
 * follow find its controls. GuestOverlay, RateOverlay and FeedbackOverlay skip the taps and are
 * opened through their own instances.
 */
#include "player/settings/GuestOverlay.h"
#include "services/help/FeedbackOverlay.h"
#include "services/help/RateOverlay.h"
#include "tools/gallery/Gallery.h"

namespace {

void OpenSettings(Pilot& pilot) {
    pilot.Tap("Settings");
    pilot.Until("SettingsOverlay");
}

void OpenAvatars(Pilot& pilot) {
    pilot.Tap("Avatar");
    pilot.Until("AvatarOverlay");
}

} // namespace

GALLERY_SCREEN(SettingsOverlay) {
    OpenSettings(pilot);
}

GALLERY_SCREEN(SettingsOverlay_Everything) {
    // Staged before the overlay opens, so that both settings are on by the time it does.
    pilot.Stage(R"({"marketing": {"settings": {"AllowAppleLogin": true, "AllowAccountDelete": true}}})");
    OpenSettings(pilot);
}

GALLERY_DEVELOPMENT_SCREEN(SettingsOverlay_Development) {
    OpenSettings(pilot);
}

GALLERY_DEVELOPMENT_SCREEN(SimulatedSheet_MediationDebugger) {
    OpenSettings(pilot);
    pilot.Tap("CHECK ADS");
}

GALLERY_SCREEN(AvatarOverlay) {
    OpenAvatars(pilot);
    pilot.Tap("Cleo");
}

GALLERY_SCREEN(AvatarOverlay_Flags) {
    OpenAvatars(pilot);
    pilot.Tap("FLAGS");
}

GALLERY_SCREEN(ConfirmAvatar) {
    OpenAvatars(pilot);
    // The 250K Chips label is tapped only after CUTE, two taps on Next and a second's pause.
    for (const char* control : {"CUTE", "Next", "Next"})
        pilot.Tap(control);
    pilot.Wait(1);
    pilot.Tap("250K Chips");
}

// Nothing in the game opens it any more.
GALLERY_SCREEN(GuestOverlay) {
    GuestOverlay::Instance()->OpenWithHost();
}

GALLERY_SCREEN(LanguageOverlay) {
    OpenSettings(pilot);
    pilot.Tap("Language");
}

// As a machine asks once a player has won enough.
GALLERY_SCREEN(RateOverlay) {
    RateOverlay::Instance()->Open();
}

// The settings' feedback goes to the help desk instead.
GALLERY_SCREEN(FeedbackOverlay) {
    FeedbackOverlay::Instance()->Open();
}
