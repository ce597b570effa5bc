#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/results/BingoResultsController.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/cards/BingoCard.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "tests/support/AppTest.h"
#include "tests/support/Layout.h"
#include "tools/pilot/BingoPlay.h"

namespace {

/// At 4:3, 16:9 and 21:9.
class BingoLayoutTest : public AppTest, public testing::WithParamInterface<int> {
protected:
    BingoLayoutTest() : AppTest({.width = GetParam(), .height = 1080}) {}

    void OpenLobby() {
        pilot.LaunchAndLoad();
        pilot.Link("brivanacasino://?action=openbingo");
        pilot.Until("the tiles", [] { return BingoLobby::Exist() && !BingoLobby::Exist()->bingoItems.empty(); });
        pilot.Wait(1.5);
    }
};

} // namespace

TEST_P(BingoLayoutTest, TheCardSelectionStandsClearOfTheFeaturedTiles) {
    OpenLobby();
    pilot.Tap("BingoItem.joinButton");
    pilot.Until("BingoMenuOverlay");
    pilot.Wait(1);
    const Node menu = BingoMenuOverlay::Exist()->GetNode();
    const Rect featured = TopBarHUD::Instance()->GetNode().Get<Node>("featuredGroup").WorldBounds();
    std::vector<Node> parts = menu.Get<std::vector<Node>>("cardButtons");
    for (const char* field : {"titleText", "topVipIncentive", "betTierPanel"})
        parts.push_back(menu.Get<Node>(field));
    for (const Node& part : parts)
        EXPECT_FALSE(Overlap(part.WorldBounds(), featured)) << part.Name();
    const Rect screen = menu.WorldBounds();
    const Rect all = Around(parts);
    EXPECT_GE(all.min.x, screen.min.x);
    EXPECT_LE(all.max.x, screen.max.x);
}

TEST_P(BingoLayoutTest, AFewRoomsStandInTheMiddleOfTheLobby) {
    // Leaves the hourly and daily tournaments.
    pilot.Stage({{"marketing", {{"settings", {{"ShouldDisplayGoldenTicketEntryGames", false}}}}}});
    OpenLobby();
    std::vector<Node> tiles;
    for (const auto& tile : BingoLobby::Exist()->bingoItems)
        tiles.push_back(tile->GetNode());
    ASSERT_EQ(tiles.size(), 2u);
    const Rect row = Around(tiles);
    const Rect shelf = BingoLobby::Exist()->GetNode().Get<Node>("m_mainPanel").WorldBounds();
    EXPECT_NEAR(row.min.x - shelf.min.x, shelf.max.x - row.max.x, 0.01f * (shelf.max.x - shelf.min.x));
}

TEST_P(BingoLayoutTest, TheResultsShowTheWholeOfThePlayersRowInTheLastPlace) {
    pilot.LaunchAndLoad();
    PlayerDataManager::Instance()->EnableAutoDaub(false);
    // Seven rivals before the player, who takes the last of eight places: more rows than the list shows.
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 2, "rivalCalls": [1, 1, 2, 2, 3, 3, 4]})");
    BingoPlay::UntilBall(pilot, 5);
    BingoPlay::Daub(pilot, 0);
    pilot.Tap("BINGO!");
    pilot.Until("Next Round Starting Soon");
    const Node panel = BingoHUD::Exist()->controller->m_resultsController->GetNode();
    std::vector<Node> own;
    for (const Node& row : panel.Get<Node>("bingoWinnerParent").Children())
        if (row.Get<bool>("own")) own.push_back(row);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(panel.Get<Node>("bingoWinnerParent").ChildCount(), 8);
    const Rect list = panel.Get<Node>("bingoWinnersScroll").WorldBounds();
    const Rect row = own[0].WorldBounds();
    EXPECT_GE(row.min.y, list.min.y);
    EXPECT_LE(row.max.y, list.max.y);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BingoLayoutTest, testing::Values(1440, 1920, 2520));
