/*
 * Brings up the popups of a slots machine and the pages of its paytable. Popups that the game
 * still opens are reached by playing: the script enters a machine, taps a spin with an ordered
 * outcome and waits for the result. The older ones are opened through their instances without a
 * machine, and SlotsJackpot is built by hand in the persistent scene.
 */
#include "engine/world/Scenes.h"
#include "slots/view/paytable/SlotsPaytable.h"
#include "slots/view/popups/legacy/FreeSpinConfirmOverlay.h"
#include "slots/view/popups/legacy/GameOverOverlay.h"
#include "slots/view/popups/legacy/JackpotOverlays.h"
#include "slots/view/popups/legacy/SlotsJackpot.h"
#include "slots/view/popups/legacy/WinRateOverlay.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

/// By the HUD's button, and the arrows to that page.
void OpenPaytable(Pilot& pilot, int nextTaps) {
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    pilot.Tap("SlotsHUD.paytableButton");
    // The page constants double as tap counts: a page with the value 2 is reached by two taps on
    // Next. They must therefore follow the order of the pages, counted from the one that opens
    // first.
    for (int tap = 0; tap < nextTaps; ++tap)
        pilot.Tap("Next");
    pilot.Wait(0.5);
}

} // namespace

GALLERY_SCREEN(BigWinOverlay) {
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    SlotsPlay::TapSpin(pilot, "bigWin");
    pilot.Until("BigWinOverlay");
    pilot.Wait(2);
}

GALLERY_SCREEN(AdditionalSpinOverlay) {
    SlotsPlay::EnterByTaps(pilot, Theme::Fairy);
    // Five reels of three symbols each, with a Scatter in the middle of the first three and none
    // on the last two.
    SlotsPlay::TapSpin(pilot, Json::parse(R"({"window": [["A", "Scatter", "J"], ["Ten", "Scatter", "K"],
                                                         ["K", "Scatter", "Q"], ["A", "Q", "J"], ["Q", "A", "J"]]})"));
    pilot.Until("AdditionalSpinOverlay");
    pilot.Wait(1);
}

GALLERY_SCREEN(MinigameOverlay) {
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    SlotsPlay::TapSpin(pilot, "bonus");
    pilot.Until("MinigameOverlay");
    pilot.Wait(1);
}

GALLERY_SCREEN(MinigameGameOverlay) {
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
    // The same spin as for MinigameOverlay, followed past that popup without a tap until the game
    // itself is open.
    SlotsPlay::TapSpin(pilot, "bonus");
    pilot.Until("MinigameGameOverlay");
    pilot.Wait(8);
    pilot.Tap("MinigameItem[6]");
    pilot.Tap("MinigameItem[13]");
}

GALLERY_SCREEN(CumulativeOverlay) {
    SlotsPlay::EnterByTaps(pilot, Theme::PirateQuest);
    // Each of these wins collects four of the machine's symbols.
    const Json collecting = Json::parse(R"({"window": [["A", "Q", "J"], ["Ten", "Star", "Seven"], ["A", "Q", "J"],
                                                       ["K", "K", "K"], ["K", "A", "J"]]})");
    // Three wins of four symbols bring twelve in all. Finish lets one spin end before the next is
    // tapped.
    for (int spin = 0; spin < 3; ++spin) {
        SlotsPlay::TapSpin(pilot, collecting);
        SlotsPlay::Finish(pilot);
    }
    pilot.Wait(2);
}

GALLERY_SCREEN(SlotsPaytable) {
    OpenPaytable(pilot, SlotsPaytable::Pays);
}

GALLERY_SCREEN(SlotsPaytable_Features) {
    OpenPaytable(pilot, SlotsPaytable::Features);
}

GALLERY_SCREEN(SlotsPaytable_CashPrizes) {
    OpenPaytable(pilot, SlotsPaytable::CashPrizes);
}

GALLERY_SCREEN(SlotsPaytable_PiggyBank) {
    OpenPaytable(pilot, SlotsPaytable::PiggyBank);
}

GALLERY_SCREEN(SlotsPaytable_Paylines) {
    OpenPaytable(pilot, SlotsPaytable::Paylines);
}

// The game never opens these any more; they are opened as their classes allow.
GALLERY_SCREEN(FreeSpinConfirmOverlay) {
    FreeSpinConfirmOverlay::Instance()->Open({});
}

GALLERY_SCREEN(GameOverOverlay) {
    // The amount is given twice, as text and as a number, so a change to one needs the same change
    // to the other.
    GameOverOverlay::Instance()->Open("You won 125,000!", 125'000);
}

GALLERY_SCREEN(MegaJackpotOverlay) {
    MegaJackpotOverlay::Instance()->Open();
}

GALLERY_SCREEN(MajorJackpotOverlay) {
    MajorJackpotOverlay::Instance()->Open();
}

GALLERY_SCREEN(MinorJackpotOverlay) {
    MinorJackpotOverlay::Instance()->Open();
}

GALLERY_SCREEN(SlotsJackpot) {
    const auto counter = Instantiate<SlotsJackpot>(Scenes::Persistent());
    counter->GetNode().SetPosition({});
    // Init comes before the counting, and one jackpot is added first so that there is one to
    // claim.
    counter->Init();
    counter->AddJackpotCount();
    counter->ClaimJackpot();
}

GALLERY_SCREEN(WinRateOverlay) {
    WinRateOverlay::Instance()->Open();
    pilot.Tap("RESET");
}
