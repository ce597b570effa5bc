/*
 * Enters a machine, orders a spin's outcome by name and stops where the HUD shows the wanted
 * state. Sandbox orders are staged before the machine is entered. Waits then follow the spin to
 * its moment.
 */
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"

GALLERY_SCREEN(SlotsHUD) {
    pilot.Stage(R"({"sandbox": {"piggyBank": {"percent": 60}}})");
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    SlotsPlay::TapSpin(pilot, "lines");
    pilot.Until("Pays");
}

GALLERY_SCREEN(SlotsHUD_AutoSpin) {
    // The bank is staged full, so its automatic opening is switched off to keep the HUD in view.
    pilot.Stage(R"({"sandbox": {"piggyBank": {"percent": 100}, "spin": "bonus"},
                    "marketing": {"settings": {"PiggyBankAutoOpen": false}}})");
    SlotsPlay::EnterByTaps(pilot, Theme::WildWest);
    pilot.Hold("SPIN", 1.6);
}

GALLERY_SCREEN(SlotsHUD_FreeSpins) {
    SlotsPlay::EnterByTaps(pilot, Theme::Fairy);
    SlotsPlay::TapSpin(pilot, "freeSpins");
    // The overlay is awaited first, because UntilGone alone could be met before it had opened.
    pilot.Until("AdditionalSpinOverlay");
    pilot.UntilGone("AdditionalSpinOverlay");
}

GALLERY_SCREEN(SlotsHUD_Paylines) {
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    SlotsPlay::TapSpin(pilot, "lose");
    SlotsPlay::Finish(pilot);
    pilot.Tap("Paylines");
    pilot.Tap("Show 10 lines");
    pilot.Tap("Paylines");
    pilot.Wait(0.5);
}
