#pragma once

#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "tests/lobby/main/LobbyTest.h"

/// The app, launched by `OpenLobby` into its bingo lobby.
class BingoLobbyTest : public LobbyTest {
protected:
    /// The sandbox lists the hourly, daily and weekly tournaments, Showtime and Grand Prize.
    void OpenLobby() {
        Load();
        pilot.Link("brivanacasino://?action=openbingo");
        pilot.Until("the tiles", [] { return BingoLobby::Exist() && BingoLobby::Exist()->bingoItems.size() == 5; });
        pilot.Wait(1.5);
    }

    static Weak<BingoItem> Tile(size_t index) { return BingoLobby::Exist()->bingoItems.at(index); }
    static std::string TextOf(size_t tile, const char* field) { return Label(Tile(tile).Get(), field).Text(); }
};
