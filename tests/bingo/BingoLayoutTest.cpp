#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "lobby/topbar/TopBarHUD.h"
#include "tests/support/AppTest.h"

namespace {

bool Overlap(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

Rect Around(const std::vector<Node>& nodes) {
    Rect around = nodes.at(0).WorldBounds();
    for (const Node& node : nodes) {
        around.min = {std::min(around.min.x, node.WorldBounds().min.x),
                      std::min(around.min.y, node.WorldBounds().min.y)};
        around.max = {std::max(around.max.x, node.WorldBounds().max.x),
                      std::max(around.max.y, node.WorldBounds().max.y)};
    }
    return around;
}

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

INSTANTIATE_TEST_SUITE_P(Shapes, BingoLayoutTest, testing::Values(1440, 1920, 2520));
