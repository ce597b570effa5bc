/*
 * Taps through Settings to the Google sign-in and its sheet.
 */
#include "tools/gallery/Gallery.h"

GALLERY_SCREEN(SimulatedSheet_SignIn) {
    pilot.Tap("Settings");
    pilot.Tap("Sign in With Google");
}
