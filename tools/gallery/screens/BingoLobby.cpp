/*
 * Reaches the bingo lobby and its menus by taps alone. Each screen starts with OpenLobby, which
 * returns a second after PLAY NOW! shows, so the later taps find their tiles.
 */
#include "tools/gallery/Gallery.h"

namespace {

void OpenLobby(Pilot& pilot) {
    pilot.Tap("BINGO");
    pilot.Until("PLAY NOW!");
    pilot.Wait(1);
}

} // namespace

GALLERY_SCREEN(BingoLobby) {
    OpenLobby(pilot);
}

// Past the tournaments, as a swipe takes the player.
GALLERY_SCREEN(BingoLobby_TicketRounds) {
    OpenLobby(pilot);
    pilot.Reveal("BingoItem[4].joinButton");
    pilot.Wait(1);
}

GALLERY_SCREEN(BingoLobby_Backs) {
    OpenLobby(pilot);
    // The taps are five seconds apart, so item 1 is seen about six seconds after its tap and item
    // 0 one second after.
    pilot.Tap("BingoItem[1].infoButton");
    pilot.Wait(5);
    pilot.Tap("BingoItem[0].infoButton");
    pilot.Wait(1);
}

GALLERY_SCREEN(BingoMenuOverlay) {
    OpenLobby(pilot);
    pilot.Tap("BingoItem.joinButton");
    pilot.Tap("STANDARD");
    pilot.Until("1 CARD");
}

GALLERY_SCREEN(BingoMenuOverlay_Showtime) {
    OpenLobby(pilot);
    pilot.Tap("BingoItem[3].joinButton");
    pilot.Until("BingoMenuOverlay");
    pilot.Wait(1.5);
}
