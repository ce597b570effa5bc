#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "engine/world/Clock.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "tools/gallery/Gallery.h"

// The Grand Prize rounds of the sandbox: announced, open from twenty past, drawing from half past.

namespace {

/// Only the rounds for golden tickets, and two tickets to play them.
void OpenTicketRounds(Pilot& pilot) {
    pilot.Stage(R"({"sandbox": {"player": {"tickets": 2}}})");
    pilot.Wait(2);
    MainLobbyOverlay::Instance()->OpenTab("bingo", "");
    pilot.Until("PLAY NOW!");
    BingoDataManager::Instance()->BingoTournaments().clear();
    BingoLobby::Instance()->SetupBingoLobby();
}

void SkipTo(Pilot& pilot, int hour, int minute, const std::string& status) {
    Clock::Skip(DateTime(2027, 3, 1, hour, minute) - Clock::UtcNow());
    // Until the lobby has fetched and shown it.
    pilot.Until(status, [status] {
        return std::ranges::any_of(BingoLobby::Instance()->bingoItems, [&](const Weak<BingoItem>& tile) {
            return tile->data && tile->data->reportingShortCode == "BINGO_PRIZE_ROUND" &&
                   tile->data->buttonStatus == status;
        });
    });
    pilot.Wait(0.5);
    BingoDataManager::Instance()->BingoTournaments().clear();
    BingoLobby::Instance()->SetupBingoLobby();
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
    const auto bingo = BingoDataManager::Instance();
    bingo->JoinBingo(bingo->GetBingoRoundWithShortCode("BINGO_PRIZE_ROUND", ""), nullptr);
    pilot.Wait(1);
    pilot.Tap("2 CARDS");
    pilot.Until("NEXT ROUND STARTS IN:");
    pilot.Wait(2);
}
