/*
 * Catches a machine's reels in the middle of what they do after a spin. Play enters the machine,
 * orders the outcome and waits a set time, so the seconds decide which part of the animation is on
 * show. The sticky wild is awaited by a condition instead, and two screens need no more than
 * entering the machine.
 */
#include "tools/gallery/Gallery.h"
#include "tools/pilot/SlotsPlay.h"

namespace {

void Play(Pilot& pilot, const Theme& theme, const char* spins, double seconds) {
    SlotsPlay::EnterByTaps(pilot, theme);
    SlotsPlay::TapSpin(pilot, Json::parse(spins));
    pilot.Wait(seconds);
}

} // namespace

GALLERY_SCREEN(SlotsGameController) {
    SlotsPlay::EnterByTaps(pilot, Theme::SushiRoll);
}

GALLERY_SCREEN(SlotsGameController_Win) {
    // Five reels of three symbols, from left to right, each read from top to bottom.
    Play(pilot, Theme::Fairy, R"({"window": [["A", "Star", "Ten"], ["Star", "Seven", "Mega"], ["Wild", "Q", "Apple"],
                                             ["Star", "Bonus", "Ten"], ["J", "Diamond", "Scatter"]]})",
         3.6);
}

GALLERY_SCREEN(SlotsGameController_NearWin) {
    // The inner quotes belong to the text: Json::parse needs a JSON string here, and a bare word
    // would fail to parse.
    Play(pilot, Theme::WildWest, R"("bonus")", 2.5);
}

GALLERY_SCREEN(SlotsGameController_ExpandedWild) {
    // The second reel is wholly Wild, while the third, fourth and fifth hold one, two and one.
    Play(pilot, Theme::WitchForest, R"({"window": [["J", "Q", "A"], ["Wild", "Wild", "Wild"], ["Wild", "Ten", "Seven"],
                                                   ["Apple", "Wild", "Wild"], ["K", "Star", "Wild"]]})",
         1.5);
}

GALLERY_SCREEN(SlotsGameController_Conversion) {
    Play(pilot, Theme::JewelRush, R"("convert")", 2);
}

GALLERY_SCREEN(SlotsGameController_Jackpot) {
    // Mega fills the middle row of the first four reels; Minor and Major appear once each.
    Play(pilot, Theme::Detective, R"({"window": [["A", "Mega", "J"], ["Q", "Mega", "Minor"], ["Ten", "Mega", "K"],
                                                 ["Major", "Mega", "A"], ["J", "Q", "Star"]], "jackpot": "VIP"})",
         3);
}

GALLERY_SCREEN(SlotsGameController_StickyWild) {
    // Granted free spins play on their own once the machine opens.
    pilot.Stage(R"({"sandbox": {"grant": {"cur10": [{"type": "FREE_SPIN", "spins": 5, "theme": 17}]},
                                "spin": {"window": [["A", "Q", "J"], ["Ten", "Ten", "K"], ["K", "Star", "Wild"],
                                                    ["Wild", "Q", "A"], ["Q", "A", "J"]]}}})");
    // No spin is tapped after this. The staged window has a Wild on the third reel and one on the
    // fourth.
    SlotsPlay::EnterByTaps(pilot, Theme::CincoMayo);
    pilot.Until("a wild is pinned", [&] { return pilot.Sees("StickyObject"); });
}

GALLERY_SCREEN(SlotsMessageOverlay) {
    SlotsPlay::EnterByTaps(pilot, Theme::TreasuresEgypt);
}

GALLERY_SCREEN(SlotsGameController_WildWestJackpots) {
    // Minor, Major and Mega appear once each, on the first, second and third reels.
    Play(pilot, Theme::WildWest, R"({"window": [["A", "Minor", "J"], ["Q", "K", "Major"], ["Mega", "Ten", "K"],
                                               ["Star", "Q", "A"], ["J", "Q", "Star"]], "jackpot": "CASH"})",
         4);
}
