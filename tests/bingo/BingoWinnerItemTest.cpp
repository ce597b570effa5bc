/*
 * Checks that a winner's row which is filled again shows its present player's picture or the
 * default one, but not the one before. A single row goes through Init four times, and the sprite's
 * name is read after each call.
 */
#include "bingo/results/BingoWinnerItem.h"
#include "backend/AWSController.h"
#include "engine/world/Scenes.h"
#include "tests/lobby/main/LobbyTest.h"

namespace {

struct BingoWinnerRow : LobbyTest {
    void SetUp() override { Load(); }

    static std::string Shown(const Weak<BingoWinnerItem>& row) {
        return row->GetNode().Get<Node>("playerAvatar").Get<Sprite>("source").Name();
    }
};

TEST_F(BingoWinnerRow, ARowFilledAgainForSomeoneElseNeverShowsThePictureOfTheOneBefore) {
    const std::string photo = AWSController::slotsDataStorageEndpoint() + "image/avatar/face/face03.png";
    const auto row = Instantiate<BingoWinnerItem>(Scenes::Persistent());
    const std::string nobody = row->GetNode().Get<std::string>("defaultAvatar");

    row->Init(BingoTournamentRankingItemDataModel{.playerId = "a", .name = "Ace", .photo = photo}, 1);
    pilot.Until("the first picture", [&] { return Shown(row) == photo; });

    // Without a picture of its own the next one shows nobody's, and with one it shows nobody's until it comes.
    row->Init(BingoTournamentRankingItemDataModel{.playerId = "b", .name = "Benny"}, 2);
    EXPECT_EQ(Shown(row), nobody);
    // The second look, a second later, would catch a picture that arrives only after Init has
    // returned.
    pilot.Wait(1);
    EXPECT_EQ(Shown(row), nobody);

    row->Init(BingoTournamentRankingItemDataModel{.playerId = "a", .name = "Ace", .photo = photo}, 1);
    pilot.Until("the picture again", [&] { return Shown(row) == photo; });
    // The suffix makes this a different address from the picture on show, so the row must drop
    // that one at once.
    row->Init(BingoTournamentRankingItemDataModel{.playerId = "c", .name = "Cleo", .photo = photo + "?other"}, 3);
    EXPECT_EQ(Shown(row), nobody);
}

} // namespace
