#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"

GALLERY_SCREEN(SlotsHUD) {
    pilot.Stage(R"({"sandbox": {"piggyBank": {"percent": 60}}})");
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    SlotsPlay::Spin(pilot, "lines");
    pilot.Until("Pays");
}

GALLERY_SCREEN(SlotsHUD_AutoSpin) {
    pilot.Stage(R"({"sandbox": {"piggyBank": {"percent": 100}, "spin": "bonus"},
                    "marketing": {"settings": {"PiggyBankAutoOpen": false}}})");
    SlotsPlay::Enter(pilot, Theme::WildWest);
    pilot.Hold("SPIN", 1.6);
}

GALLERY_SCREEN(SlotsHUD_FreeSpins) {
    SlotsPlay::Enter(pilot, Theme::Fairy);
    pilot.Stage(R"({"sandbox": {"spin": "freeSpins"}})");
    pilot.Tap("SPIN");
    pilot.Until("AdditionalSpinOverlay");
    pilot.UntilGone("AdditionalSpinOverlay");
}

GALLERY_SCREEN(SlotsHUD_Paylines) {
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    SlotsPlay::Spin(pilot, "lose");
    SlotsPlay::Finish(pilot);
    pilot.Tap("Paylines");
    pilot.Tap("Show 10 lines");
    pilot.Tap("Paylines");
    pilot.Wait(0.5);
}
