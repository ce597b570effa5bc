#include "bingo/lobby/BingoLobby.h"

#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "player/PlayerDataManager.h"
#include "tools/gallery/Gallery.h"

namespace {

void OpenLobby(Pilot& pilot) {
    pilot.Wait(2);
    MainLobbyOverlay::Instance()->OpenTab("bingo", "");
    pilot.Until("PLAY NOW!");
}

} // namespace

GALLERY_SCREEN(BingoLobby) {
    OpenLobby(pilot);
}

GALLERY_SCREEN(BingoLobby_TicketRounds) {
    OpenLobby(pilot);
    BingoDataManager::Instance()->BingoTournaments().clear();
    BingoDataManager::Instance()->SetPrizeCards({});
    BingoLobby::Instance()->SetupBingoLobby();
}

GALLERY_SCREEN(BingoLobby_Backs) {
    OpenLobby(pilot);
    const auto& tiles = BingoLobby::Instance()->bingoItems;
    tiles[1]->OnInfo();
    pilot.Wait(5);
    tiles[0]->OnInfo();
    pilot.Wait(1);
}

GALLERY_SCREEN(BingoMenuOverlay) {
    PlayerDataManager::Instance()->BingoCardWatchCost() = {{1, 0}, {2, 0}, {3, 1}, {4, 2}};
    BingoMenuOverlay::Instance()->OpenWithGame(BingoDataManager::Instance()->GetLiveBingoRound(), nullptr, 4);
}

GALLERY_SCREEN(BingoMenuOverlay_Showtime) {
    const auto bingo = BingoDataManager::Instance();
    bingo->SetPrizeCards({{"BINGO_P_CARD", 2}});
    BingoMenuOverlay::Instance()->OpenWithGame(bingo->GetBingoRoundWithShortCode("BINGO_SHOWDOWN", ""), nullptr, 2);
}
