#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/balls/BingoBallController.h"
#include "bingo/round/cards/BingoCard.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "engine/world/Camera.h"
#include "tests/support/Layout.h"
#include "tests/tutorials/NewDeviceTest.h"
#include "tutorials/BingoTutorialOverlay.h"

namespace {

using Shown = std::vector<std::pair<std::string, Node>>;

struct Size {
    int width;
    int height;
};

/// Every step of the bingo tutorial, reached by the player's taps at 4:3, 16:9 and 21:9: what it lifts, what its words
/// speak of and what it asks to be tapped are wholly in the window, and neither the host nor her box is over them.
class BingoTutorialLayoutTest : public NewDeviceTest, public testing::WithParamInterface<Size> {
protected:
    BingoTutorialLayoutTest()
        : NewDeviceTest({.player = "new", .width = GetParam().width, .height = GetParam().height}) {}

    static Weak<BingoTutorialOverlay> Tutorial() { return BingoTutorialOverlay::Exist(); }

    void Continue() {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }

    /// Once the box and what it points at have settled, over a whole wave of her arm.
    void ExpectInView(const Shown& shown) {
        pilot.Wait(1.5);
        const int screen = Tutorial()->currentScreen;
        const Rect window{Camera::ViewportToWorld({0, 0}), Camera::ViewportToWorld({1, 1})};
        const Node display = Tutorial()->GetNode().Get<Node>("dialogDisplay");
        for (int moment = 0; moment < 4; ++moment) {
            pilot.Wait(0.25);
            EXPECT_TRUE(Encloses(window, display.Get<Node>("dialogRect").WorldBounds()))
                << "screen " << screen << " puts part of the box out of the window";
            const auto host = HostParts(display);
            for (const auto& [name, node] : shown) {
                ASSERT_TRUE(node) << "screen " << screen << " has no " << name;
                const Rect bounds = node.WorldBounds();
                EXPECT_TRUE(Encloses(window, bounds))
                    << "screen " << screen << " leaves part of the " << name << " out";
                for (size_t part = 0; part < host.size(); ++part)
                    EXPECT_FALSE(Overlap(host[part], bounds))
                        << "screen " << screen << ": the host's part " << part
                        << " (box, name, figure or avatar, arrow) covers the " << name;
            }
        }
    }

    /// The tiles that the lobby's step lifts.
    static Shown LiftedTiles() {
        Shown tiles;
        const auto& items = BingoLobby::Exist()->bingoItems;
        for (size_t index = 0; index < items.size(); ++index)
            if (items[index]->GetNode().IsLifted())
                tiles.emplace_back("tile " + std::to_string(index), items[index]->GetNode());
        return tiles;
    }
};

TEST_P(BingoTutorialLayoutTest, EveryStepLeavesWhatItShowsInViewAndUncovered) {
    MarkDoneBut({"bingo_tutorial"});
    pilot.LaunchAndLoad();
    pilot.Tap("BINGO");
    pilot.Until("BingoTutorialOverlay");
    pilot.Until("the tiles", [] { return BingoLobby::Exist() && BingoLobby::Exist()->bingoItems.size() > 2; });

    // The lobby: the tournaments' tiles, then the golden-ticket ones.
    for (const int screen : {1, 2, 3}) {
        Continue();
        ASSERT_EQ(Tutorial()->currentScreen, screen);
        const Shown tiles = LiftedTiles();
        EXPECT_FALSE(tiles.empty()) << "screen " << screen << " lifts a tile";
        ExpectInView(tiles);
    }
    Continue();
    pilot.Until("Tap on PLAY NOW to join!");
    const Node first = BingoLobby::Exist()->bingoItems.at(0)->GetNode();
    ExpectInView({{"first tile", first}, {"PLAY NOW", first.Get<Node>("joinButton")}});

    pilot.Tap("BingoItem.joinButton");
    pilot.Until("Let's play Bingo!");
    const auto game = BingoHUD::Exist()->controller;
    const Node prizes = game->m_prizeController->GetNode();
    const Node card = game->m_card.at(0)->holder;
    const Node hopper = game->m_ballController->GetNode();
    ExpectInView({{"round's details", game->m_prizeController->infoObject}});
    Continue();
    ExpectInView({{"prize panel", game->m_prizeController->prizePanelBG}, {"prize", prizes.Get<Node>("prizeTitle")}});
    // The hopper and the card, the card's lines, and the moneyball with the prize that it may raise.
    for (const int screen : {8, 9, 10}) {
        Continue();
        ASSERT_EQ(Tutorial()->currentScreen, screen);
        ExpectInView({{"card", card}, {"hopper", hopper}, {"prize", prizes.Get<Node>("prizeTitle")}});
    }

    Continue();
    pilot.Until("BingoMenuOverlay");
    Shown choices;
    for (const Node& choice : BingoMenuOverlay::Exist()->GetNode().Get<std::vector<Node>>("cardButtons"))
        choices.emplace_back(choice.Get<std::string>("caption"), choice);
    ExpectInView(choices);
}

// Where no bingo tournament runs, the lobby speaks of each of the first three tiles in turn, the middle one too.
TEST_P(BingoTutorialLayoutTest, WithoutTournamentsEachTileInTurnStaysInViewAndUncovered) {
    MarkDoneBut({"bingo_tutorial"});
    pilot.LaunchAndLoad();
    pilot.Tap("BINGO");
    pilot.Until("BingoTutorialOverlay");
    pilot.Until("the tiles", [] { return BingoLobby::Exist() && BingoLobby::Exist()->bingoItems.size() > 2; });
    Tutorial()->isBingoTournaments = false;
    Tutorial()->screenTexts = BingoTutorialOverlay::Default_Screen_Texts;
    for (const size_t tile : {0, 1, 2}) {
        Continue();
        const Shown tiles = LiftedTiles();
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(tiles.front().second, BingoLobby::Exist()->bingoItems.at(tile)->GetNode());
        ExpectInView(tiles);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BingoTutorialLayoutTest,
                         testing::Values(Size{1024, 768}, Size{1440, 1080}, Size{1280, 720}, Size{1920, 1080},
                                         Size{2520, 1080}),
                         [](const testing::TestParamInfo<Size>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

} // namespace
