/*
 * Checks the pick minigames at two levels. Controllers are put on bare boards of empty items and
 * handed loose prize cells, which makes the score exact whatever the shuffle laid out, while the
 * finished screens are played through the gallery by tapping cells until a result shows. A
 * controller test calls init first, then picks cells with OnObjectSelected, and reads IsOver and
 * m_ResultValue. The remaining tests cover digit images, the pulsing counter, the store of
 * minigames and the draw of prize pools.
 */
#include "engine/world/Random.h"
#include "meta/minigames/picks/BJCounter.h"
#include "meta/minigames/picks/MinigameSpriteStorage.h"
#include "meta/minigames/picks/cells/TypeCItem.h"
#include "meta/minigames/picks/games/ChargeLimitedController.h"
#include "meta/minigames/picks/games/LifeLimitedController.h"
#include "meta/minigames/picks/games/ProgressiveFixedController.h"
#include "meta/minigames/picks/games/ProgressiveMultiplierController.h"
#include "meta/minigames/picks/records/MinigameData.h"
#include "meta/minigames/picks/screens/LifeLimitedOverlay.h"
#include "meta/minigames/picks/screens/NonReplenishChargeLimitedOverlay.h"
#include "meta/minigames/picks/screens/ProgressiveFixedOverlay.h"
#include "meta/minigames/picks/screens/ProgressiveMultiplierOverlay.h"
#include "meta/minigames/picks/screens/ReplenishChargeLimitedOverlay.h"
#include "tests/support/AppTest.h"
#include "tools/gallery/Gallery.h"

#include <set>

namespace {

using PickGamesTest = AppTest;

// The text is the markup of the board's root item, which has to offer the playing field that the
// controller works on.
template <class Controller>
Weak<Controller> Board(const std::string& cells) {
    return Template::FromSource(cells).Instantiate<Controller>({});
}

// The repeater makes the twelve items and the property gathers them in index order, so cell 0 of
// the field is the first item made.
constexpr const char* twelveCells = R"(Item {
    property var m_PlayingField: Array.from({length: cells.count}, (_, index) => cells.itemAt(index))
    Repeater { id: cells; model: 12; Item {} }
})";

// A cell outside the board, so a test can pick a known prize without searching for where the
// shuffle put one. The same cell may be picked again and again.
MinigamePrizes& Prize(const char* prize) {
    const auto cell = Node::Create("cell").AddComponent<MinigamePrizes>();
    cell->SetGamePrize(prize);
    return *cell;
}

// The component is added where a bare item has none, and an index past the field throws instead of
// reading beyond it.
MinigamePrizes& Cell(const std::vector<Node>& field, size_t index) {
    return *field.at(index).GetOrAddComponent<MinigamePrizes>();
}

TEST_F(PickGamesTest, ChargesNumbersAndPicksScoreAsTheGameSays) {
    const auto game = Board<ChargeLimitedController>(twelveCells);
    // The second argument is the factor that the picks are multiplied by at the end, and an "up"
    // raises it by one.
    game->init(10, 2);
    std::vector<std::string> prizes;
    prizes.reserve(12);
    for (size_t cell = 0; cell < 12; ++cell)
        prizes.push_back(Cell(game->m_PlayingField, cell).prize());
    EXPECT_EQ(std::ranges::count(prizes, "pick"), 3) << "Ten from the pool, and two more picks.";
    // Twelve cells use up the whole pool, so nothing is left to deal.
    EXPECT_TRUE(game->m_Prizes.empty());

    MinigamePrizes& number = Prize("200");
    MinigamePrizes& pick = Prize("pick");
    MinigamePrizes& up = Prize("up");
    game->OnObjectSelected(up);
    game->OnObjectSelected(pick);
    // Four charges are left after these two picks, which is why four numbers end the game below.
    EXPECT_EQ(game->m_Charges, 4);
    for (int picks = 0; picks < 4; ++picks)
        game->OnObjectSelected(number);
    EXPECT_TRUE(game->IsOver());
    // The "up" took the factor from 2 to 3 and four picks of 200 make 800, so the result is 10 x 3
    // x 800 = 24,000.
    EXPECT_EQ(game->m_ResultValue, 10.0f * 3 * 800);

    game->init(1'000'000, 2'000'000'000);
    // Stands in for the sum of the picked numbers. The product is 4e24, while a signed 64-bit
    // integer ends near 9.2e18, so integer arithmetic would wrap.
    game->m_EndMultiplier = 2'000'000'000;
    game->ProcessResults();
    EXPECT_FLOAT_EQ(game->m_ResultValue, 1e6f * 2e9f * 2e9f) << "Worked out wide, not wrapped.";
}

TEST_F(PickGamesTest, TheSecondSnakeEndsTheLifeLimitedGameAndAnEmptyPoolGivesNothing) {
    const auto game = Board<LifeLimitedController>(R"(Item {
        property var m_PlayingField: Array.from({length: cells.count}, (_, index) => cells.itemAt(index))
        Repeater { id: cells; model: 20; Item {} }
    })");
    game->init(5, 3);
    // The number of snakes varies from game to game, so the blanks are worked out from it: nine
    // cells hold neither, and with six snakes 20 - 9 - 6 = 5 stay blank.
    int snakes = 0, blanks = 0;
    for (size_t cell = 0; cell < 20; ++cell) {
        snakes += Cell(game->m_PlayingField, cell).prize() == LifeLimitedController::snake;
        blanks += Cell(game->m_PlayingField, cell).prize().empty();
    }
    EXPECT_LE(snakes, 6);
    EXPECT_EQ(blanks, 20 - 9 - snakes);

    MinigamePrizes& snake = Prize(LifeLimitedController::snake);
    MinigamePrizes& ninety = Prize("90");
    MinigamePrizes& blank = Prize("");
    // One number, one blank and one snake leave the game running. The blank adds nothing, so the
    // sum stays at 90 and the result is 5 x 3 x 90 = 1,350.
    game->OnObjectSelected(ninety);
    game->OnObjectSelected(blank);
    game->OnObjectSelected(snake);
    EXPECT_FALSE(game->IsOver());
    game->OnObjectSelected(snake);
    EXPECT_TRUE(game->IsOver());
    EXPECT_EQ(game->m_ResultValue, 5 * 3 * 90);

    game->init(70'000, 70'000);
    // 70,000 x 70,000 x 600 is about 2.9e12, far above the 2,147,483,647 that the result is held
    // at.
    game->m_EndMultiplier = 600;
    game->ProcessResults();
    EXPECT_EQ(game->m_ResultValue, INT_MAX) << "Held within 32 bits instead of overflowing.";
}

TEST_F(PickGamesTest, ProgressiveGamesEndOnTheirLosingCells) {
    const auto fixed = Board<ProgressiveFixedController>(twelveCells);
    MinigamePrizes& red = Prize(ProgressiveFixedController::red);
    MinigamePrizes& green = Prize(ProgressiveFixedController::green);
    // The lives follow the multiplier but not evenly: four gives three, five gives five, and nine
    // still gives five. The same board is set up anew each time, so a layout left from the game
    // before would show in the count of reds.
    for (const auto& [multiplier, lives] : {std::pair(1, 0), {4, 3}, {5, 5}, {9, 5}}) {
        fixed->init(10, multiplier);
        EXPECT_EQ(fixed->m_Life, lives) << multiplier;
    }
    // Reads the cells without adding the component, so init must have given one to each cell
    // before this is called.
    const auto reds = [&] {
        return std::ranges::count_if(fixed->m_PlayingField, [](const Node& cell) {
            return cell.GetComponent<MinigamePrizes>()->prize() == ProgressiveFixedController::red;
        });
    };
    EXPECT_GT(reds(), 0) << "A new game lays red cells again.";
    EXPECT_LE(reds(), 3);
    // A multiplier of one gives no lives, so the first red ends the game. The green picked before
    // it is still paid, as 10 x 4 = 40.
    fixed->init(10, 1);
    fixed->OnObjectSelected(green);
    fixed->OnObjectSelected(red);
    EXPECT_TRUE(fixed->IsOver());
    EXPECT_EQ(fixed->m_ResultValue, 10 * 4);
    // A round as high as nine has no factor of its own and gives zero.
    EXPECT_EQ(ProgressiveFixedController::RoundFactor(9), 0);

    // Here the field is a list of rows, and each row keeps its own list of nine cells. The inner
    // id belongs to one row's item, so the two rows do not share cells.
    const auto rows = Board<ProgressiveMultiplierController>(R"(Item {
        property var m_PlayingField: Array.from({length: rows.count}, (_, index) => rows.itemAt(index))
        Repeater {
            id: rows
            model: 2
            Item {
                property var cells: Array.from({length: cells.count}, (_, index) => cells.itemAt(index))
                Repeater { id: cells; model: 9; Item {} }
            }
        }
        property string m_StaticPrize
        property string m_SpecialPrize
        property string m_LosingPrize
    })");
    rows->init(10, 2);
    EXPECT_TRUE(rows->IsActive());
    EXPECT_EQ(rows->Row(0).back().GetComponent<MinigamePrizes>()->prize(), "") << "Seven prizes for nine cells.";
    // The board has two rows, and asking for one past them gives an empty list instead of failing.
    EXPECT_TRUE(rows->Row(5).empty());
    MinigamePrizes& special = Prize(ProgressiveMultiplierController::special);
    MinigamePrizes& bomb = Prize(ProgressiveMultiplierController::losing);
    rows->OnObjectSelected(special);
    EXPECT_FALSE(rows->IsOver());
    rows->OnObjectSelected(bomb);
    EXPECT_TRUE(rows->IsOver());
    // The bomb ends the game but does not wipe out the winnings: 2 x 10 x 800 = 16,000.
    EXPECT_EQ(rows->m_ResultValue, 2.0f * 10 * (10 * 80));
}

TEST_F(PickGamesTest, ScoresAboveTheDigitsAndShortStripsDrawNothingAmiss) {
    const auto cell = Instantiate<TypeCItem>({});
    // A digit is the index of its image in the strip, so this strip can draw only 0 and 1.
    const std::vector<Sprite> strip{Sprite::Named("picks/digit_0"), Sprite::Named("picks/digit_1")};
    // 1500 does not fit three places and is shown as 999. The places are switched on, but the
    // strip has no image at index 9.
    cell->OnTapScore(1500, strip);
    const auto place = [&](const char* name) { return Image(cell->GetNode().Get<Node>(name)); };
    EXPECT_TRUE(place("m_hundredsImage").ActiveSelf());
    EXPECT_FALSE(place("m_onesImage").GetSprite()) << "999 needs a nine, which this strip lacks.";
    // Ten is drawn as 1 and 0, and the hundreds place that the score before had switched on must
    // go off again.
    cell->OnTapScore(10, strip);
    EXPECT_EQ(place("m_tensImage").GetSprite(), strip[1]);
    EXPECT_EQ(place("m_onesImage").GetSprite(), strip[0]);
    EXPECT_FALSE(place("m_hundredsImage").ActiveSelf());
}

// The button belongs to the result, so seeing it means that the game is over.
bool Finished(const Pilot& pilot) {
    return pilot.Sees("PLAY AGAIN");
}

// The first text names the screen in the gallery, the second the class of the cells to tap on it.
class PickGameScreenTest : public AppTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_F(PickGamesTest, TheCounterPulsesBackToItsSizeAndTheStorageHoldsOneGame) {
    const auto counter = Instantiate<BJCounter>({}, false);
    counter->UpdateValue(42);
    EXPECT_TRUE(counter->IsActive());
    // The waits add up: the counter is enlarged after 0.1 seconds and must be back at exactly 1 by
    // 0.4, with no remainder left in the scale.
    pilot.Wait(0.1);
    EXPECT_GT(counter->GetNode().Scale().x, 1.05);
    pilot.Wait(0.3);
    EXPECT_EQ(counter->GetNode().Scale().x, 1);
    EXPECT_EQ(Label(counter->GetNode().Get<Node>("text")).Text(), "42");

    MinigameSpriteStorage::Create();
    const auto storage = MinigameSpriteStorage::Instance();
    // Levels count from one, so the game in slot 0 is the one that level 1 creates.
    storage->m_minigames[0] = Template::FromSource("Item {}");
    EXPECT_FALSE(storage->CreateMinigame(3)) << "A level without a game.";
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(storage->CreateMinigame(1));
    // The second game replaces the first. The frame lets the removal of the old node take effect
    // before the children are counted.
    pilot.Frames(1);
    EXPECT_EQ(storage->GetNode().ChildCount(), 1);
}

TEST(MinigameDataTest, EverySlotIsDrawnTheEmptyOnesToo) {
    MinigameData data;
    data.Prizes[0].m_prizes = {10};
    data.Prizes[1].m_prizes = {20, 30};
    data.Prizes[3].m_prizes = {40};
    // Slot 2 is left empty on purpose and accounts for the empty pool among the results. The fixed
    // seed makes the 200 draws repeatable, and the set folds equal pools into one.
    Random::Seed(7);
    std::set<std::vector<int64_t>> drawn;
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(data.GetRandomPool());
    EXPECT_EQ(drawn, (std::set<std::vector<int64_t>>{{}, {10}, {20, 30}, {40}}));
}

/// Taps the first open cell until the result shows, then plays again.
TEST_P(PickGameScreenTest, PlaysToItsEndFromTheGallery) {
    const auto& [screen, cellClass] = GetParam();
    Gallery::Show(pilot, Gallery::Find(screen));
    // Sixty rounds are the limit, so a game that never ends fails the check below instead of
    // hanging. TryTap passes over cells that cannot be tapped, the break leaves only the inner
    // loop, and the wait gives the pick time to play out before the next one.
    for (int tap = 0; tap < 60 && !Finished(pilot); ++tap) {
        for (int cell = 0; cell < 24; ++cell)
            if (pilot.TryTap(std::string(cellClass) + "[" + std::to_string(cell) + "]")) break;
        pilot.Wait(1.2);
    }
    EXPECT_TRUE(Finished(pilot)) << screen;
    pilot.Tap("PLAY AGAIN");
    // A new game has to take the result away, or this would still find the button of the old one.
    EXPECT_FALSE(Finished(pilot)) << screen;
    pilot.Tap(std::string(screen) + ".closeButton");
    pilot.Wait(1);
    EXPECT_FALSE(pilot.Sees(screen));
}

// The prefix is left empty, and the function at the end names each case after its screen. Test
// names allow only letters, digits and underscores, which these class names keep to.
INSTANTIATE_TEST_SUITE_P(, PickGameScreenTest,
                         testing::Values(std::pair("LifeLimitedOverlay", "LifeLimitedItem"),
                                         std::pair("NonReplenishChargeLimitedOverlay", "ChargeLimitedItem"),
                                         std::pair("ReplenishChargeLimitedOverlay", "TypeDItem"),
                                         std::pair("ProgressiveFixedOverlay", "ProgressiveFixedItem"),
                                         std::pair("ProgressiveMultiplierOverlay", "ProgressiveMultiplierItem")),
                         [](const auto& info) { return std::string(info.param.first); });

} // namespace
