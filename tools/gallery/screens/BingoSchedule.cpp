#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "engine/world/Clock.h"
#include "tools/gallery/Gallery.h"

// The Grand Prize rounds of the sandbox: announced, open from twenty past, drawing from half past.

namespace {

constexpr auto grandPrizeTile = "BingoItem[4].joinButton";

/// With two golden tickets, past the tournaments to the rounds for tickets, as a swipe takes the player.
void OpenTicketRounds(Pilot& pilot) {
    pilot.Stage(R"({"sandbox": {"player": {"tickets": 2}}})");
    pilot.Tap("BINGO");
    pilot.Until("PLAY NOW!");
    pilot.Wait(1);
    pilot.Reveal(grandPrizeTile);
}

void SkipTo(Pilot& pilot, int hour, int minute, const std::string& status) {
    const double minutes = (DateTime(2027, 3, 1, hour, minute) - Clock::UtcNow()).TotalMinutes();
    pilot.Stage({{"clock", {{"skipMinutes", minutes}}}});
    // Until the lobby has fetched and shown it.
    pilot.Until(status, [status] {
        return std::ranges::any_of(BingoLobby::Instance()->bingoItems, [&](const Weak<BingoItem>& tile) {
            return tile->data && tile->data->reportingShortCode == "BINGO_PRIZE_ROUND" &&
                   tile->data->buttonStatus == status;
        });
    });
    pilot.Wait(0.5);
    pilot.Reveal(grandPrizeTile);
    pilot.Wait(0.5);
}

} // namespace

GALLERY_SCREEN(BingoLobby_Announced) {
    OpenTicketRounds(pilot);
}

GALLERY_SCREEN(BingoLobby_EndingSoon) {
    OpenTicketRounds(pilot);
    SkipTo(pilot, 17, 21, "PLAY");
    SkipTo(pilot, 17, 31, "ENDING_SOON");
}

GALLERY_SCREEN(BingoResultsController_GuaranteedMinimum) {
    OpenTicketRounds(pilot);
    SkipTo(pilot, 17, 21, "PLAY");
    pilot.Tap(grandPrizeTile);
    pilot.Tap("2 CARDS");
    pilot.Until("NEXT ROUND STARTS IN:");
    pilot.Wait(2);
}
