#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/results/BingoResultsController.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/cards/BingoCard.h"
#include "engine/world/Clock.h"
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

    /// Plays that many lucky cards, each calling as soon as its row is out, and reads the final results, which list
    /// eight places: the player's must be `places`, and the best of them whole in the list.
    void PlayForPlaces(int cards, const char* rivalCalls, const std::vector<int>& places) {
        pilot.LaunchAndLoad();
        PlayerDataManager::Instance()->EnableAutoDaub(false);
        BingoPlay::Join(pilot, cards,
                        fmt::format(R"({{"luckyCards": {}, "ballSeconds": 2, "rivalCalls": {}}})", cards, rivalCalls));
        // A lucky card's row is out at its fourth ball.
        for (int card = 0; card < cards; ++card) {
            BingoPlay::UntilBall(pilot, 4 * (card + 1));
            BingoPlay::Daub(pilot, card);
            pilot.Tap(fmt::format("BingoCard[{}].bingoButton", card));
        }
        pilot.Until("Next Round Starting Soon");
        const Node panel = BingoHUD::Exist()->controller->m_resultsController->GetNode();
        const std::vector<Node> rows = panel.Get<Node>("bingoWinnerParent").Children();
        ASSERT_EQ(rows.size(), 8u);
        std::vector<int> own;
        for (size_t index = 0; index < rows.size(); ++index)
            if (rows[index].Get<bool>("own")) own.push_back(static_cast<int>(index) + 1);
        ASSERT_EQ(own, places);
        const Rect list = panel.Get<Node>("bingoWinnersScroll").WorldBounds();
        // A row at the list's very edge may round a hair past it.
        const Rect view{list.min - Vector2{0, 0.001f}, list.max + Vector2{0, 0.001f}};
        EXPECT_TRUE(Encloses(view, rows[places.front() - 1].WorldBounds())) << "the row of place " << places.front();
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

TEST_P(BingoLayoutTest, TheResultsOpenOnTheWholeOfThePlayersRowInTheLastPlace) {
    // Seven rivals before the player, who takes the last of eight places: more rows than the list shows.
    PlayForPlaces(1, "[1, 1, 2, 2, 3, 3, 4]", {8});
}

TEST_P(BingoLayoutTest, TheResultsOpenOnTheWholeOfThePlayersBestRow) {
    // The first card comes first, and the second, after five rivals, seventh: the list opens on the first.
    PlayForPlaces(2, "[6, 6, 7, 7, 8, 9]", {1, 7});
}

TEST_P(BingoLayoutTest, TheColumnBesideFourCardsHoldsItsPartsApartWithTheBoosterShown) {
    pilot.LaunchAndLoad();
    PlayerDataManager::Instance()->SetBingoAutoDaubBoosterExpirationDate(Clock::UtcNow().AddHours(5));
    BingoPlay::Join(pilot, 4, R"({"luckyCards": 1, "ballSeconds": 2, "rivalCalls": []})");
    BingoPlay::UntilBall(pilot, 1);
    const Node round = BingoHUD::Exist()->controller->GetNode();
    const Node column = round.Get<Node>("m_autoDaubBtn").Parent();
    std::vector<Node> parts = {round.Get<Node>("m_autoDaubTimer")};
    for (const Node& part : column.Children())
        if (part.ActiveInHierarchy()) parts.push_back(part);
    // The timer, the balls left, the switch, the other cards where the cards scroll, and the rules.
    ASSERT_EQ(parts.size(), GetParam() == 1440 ? 4u : 5u);
    const Rect screen = TopBarHUD::Instance()->GetNode().WorldBounds();
    for (size_t one = 0; one < parts.size(); ++one) {
        EXPECT_TRUE(Encloses(screen, parts[one].WorldBounds())) << "part " << one;
        for (size_t other = one + 1; other < parts.size(); ++other)
            EXPECT_FALSE(Overlap(parts[one].WorldBounds(), parts[other].WorldBounds()))
                << "parts " << one << " and " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BingoLayoutTest, testing::Values(1440, 1920, 2520));
