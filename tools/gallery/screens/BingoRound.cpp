/*
 * Plays bingo rounds up to a chosen moment, and shows single widgets that need no round. PlayTo
 * enters with staged settings, waits for a ball and daubs card 0, and the screens tap on from
 * there. The screens that want the time between rounds call BingoPlay::Enter without those
 * settings and wait for COMING UP NEXT.
 */
#include "bingo/results/BingoHistoryItem.h"
#include "bingo/results/BingoRecentWinnerItem.h"
#include "bingo/round/panels/BingoBroadcaster.h"
#include "engine/world/Scenes.h"
#include "tools/gallery/Gallery.h"
#include "tools/pilot/BingoPlay.h"

namespace {

/// The first card ends with a line to call.
void PlayTo(Pilot& pilot, int cards, int ball) {
    BingoPlay::Enter(pilot, cards,
                     R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [5, 6], "moneyball": {"cur4": 50}})");
    BingoPlay::UntilBall(pilot, ball);
    BingoPlay::Daub(pilot, 0);
}

/// No screen of the game shows these.
template <class Cell, class Record>
void ShowRow(const char* record) {
    // Cell and Record must belong together, since Init takes just what FromJsonText makes of the
    // text.
    Instantiate<Cell>(Gallery::ListOfRows("HISTORY"))->Init(FromJsonText<Record>(record));
}

} // namespace

GALLERY_SCREEN(BingoHUD) {
    PlayTo(pilot, 2, 8);
}

GALLERY_SCREEN(BingoHUD_FourCards) {
    PlayTo(pilot, 4, 4);
    // This works because PlayTo has already daubed the line on the first card; the list of called
    // balls is opened after the call.
    pilot.Tap("BINGO!");
    pilot.Tap("Called balls");
}

GALLERY_SCREEN(BingoResultsController) {
    PlayTo(pilot, 1, 7);
    pilot.Tap("BINGO!");
    pilot.Until("BINGO RESULTS!");
}

GALLERY_SCREEN(BingoResultsController_NextRound) {
    BingoPlay::Enter(pilot, 4);
    pilot.Until("COMING UP NEXT");
    pilot.Wait(2);
}

GALLERY_SCREEN(InfoTable) {
    BingoPlay::Enter(pilot, 1);
    pilot.Until("COMING UP NEXT");
    pilot.Wait(1);
    pilot.Tap("How to play");
    pilot.Tap("NEXT");
}

// No screen of the game uses it.
GALLERY_SCREEN(BingoBroadcaster) {
    Instantiate<BingoBroadcaster>(Scenes::Persistent())->BroadcastCountdown("EYES DOWN", 9, {});
}

GALLERY_SCREEN(BingoHistoryItem) {
    ShowRow<BingoHistoryItem, BingoHistoryItemDataModel>(R"({"created": 1700000000000, "prize": {"cur3": 250000}})");
}

GALLERY_SCREEN(BingoRecentWinnerItem) {
    ShowRow<BingoRecentWinnerItem, BingoWinnerItemDataModel>(
        R"({"dateWon": 1700000000000, "playerName": "Lucky Lou", "prize": [{"cur1": 5}]})");
}
