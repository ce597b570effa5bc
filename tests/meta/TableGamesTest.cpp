/*
 * Checks the pieces of the card, roulette and craps tables. Cards and decks are tested as plain
 * values, single pieces are instantiated and read through their named nodes, and whole tables are
 * opened in the gallery and worked by taps. Animated pieces are given time with pilot.Wait before
 * their final state is read. A last group lays out the craps table at several screen widths and
 * compares the bounds of its parts.
 */
#include "meta/legacy/tables/cards/Deck.h"
#include "meta/legacy/tables/craps/CrapsTable.h"
#include "meta/legacy/tables/pieces/PayoutItem.h"
#include "meta/legacy/tables/pieces/RouletteHistoryItem.h"
#include "meta/legacy/tables/poker/VPInfoTable.h"
#include "meta/legacy/tables/poker/VPRow.h"
#include "meta/legacy/tables/popups/SpecialHandPopups.h"
#include "shell/startup/GameLoader.h"
#include "tests/support/AppTest.h"
#include "tools/gallery/Gallery.h"

namespace {

using TableGamesTest = AppTest;

TEST_F(TableGamesTest, CardsCountAndDecksShuffleIntoOneCycle) {
    // An id is the suit's place times 13 plus the face's place, with Two as 0 and Ace as 12. The
    // ace of spades is therefore 3 x 13 + 12 = 51.
    EXPECT_EQ(Card(Face::Ace, Suit::Spades).id(), 51);
    EXPECT_EQ(Card(Face::Two, Suit::Clubs).id(), 0);
    EXPECT_EQ(Card(Face::Ace, Suit::Clubs).id(), 12);
    EXPECT_EQ(Card(Face::King, Suit::Hearts).bjFaceValue(), 10);
    // The ace counts as one here, and a king as ten.
    EXPECT_EQ(Card(Face::Ace, Suit::Hearts).bjFaceValue(), 1);

    const Deck two(2);
    ASSERT_EQ(two.cards.size(), 104U);
    // Index 52 is the first card of the second deck. It is an ace, so a new deck is not laid out
    // in the order of the ids, where the two comes first.
    EXPECT_EQ(two.cards[52], Card(Face::Ace, Suit::Clubs));
    EXPECT_TRUE(Deck(0).cards.empty());

    // One card has nowhere to go, two can only swap, and 52 make a full deck. Resizing cuts a new
    // deck short, so the cards left are all different and comparing ids by position shows whether
    // one stayed where it was.
    for (const size_t size : {1, 2, 52}) {
        Deck deck;
        deck.cards.resize(size, Card(Face::Ace, Suit::Clubs));
        const std::vector<Card> before = deck.cards;
        deck.Shuffle();
        EXPECT_TRUE(std::ranges::is_permutation(deck.cards, before, {}, &Card::id, &Card::id));
        for (size_t card = 0; card < size && size > 1; ++card)
            EXPECT_NE(deck.cards[card].id(), before[card].id()) << "No card stays in its place, of " << size;
    }
}

TEST_F(TableGamesTest, PayTablesRowsAndTheRouletteColours) {
    Gallery::Show(pilot, Gallery::Find("VPInfoTable"));
    const auto table = GameLoader::Instance()->GetNode().Find("VPInfoTable").GetComponent<VPInfoTable>();
    const auto row = table->GetNode().Get<std::vector<Node>>("rows").front().GetComponent<VPRow>();
    // The payout is written the same in each bet column, not multiplied by the size of the bet.
    row->SetData({CardCombination::FourDeuces, 200});
    EXPECT_EQ(Label(row->GetNode().Get<Node>("m_cardCombination")).Text(), "FOUR DEUCES");
    for (const Node& size : row->GetNode().Get<std::vector<Node>>("m_betSizes"))
        EXPECT_EQ(Label(size).Text(), "200x");
    // A number that has no title gives an empty text, so the cast may go outside the named
    // combinations.
    EXPECT_EQ(TitleOf(static_cast<CardCombination>(19)), "");
    EXPECT_TRUE(pilot.Sees("1 / 2"));
    // The pages do not wrap around. Previous on page 1 stays there, and the second Next stays on
    // page 2.
    pilot.Tap("Previous");
    EXPECT_EQ(table->CurrentPage(), 1);
    pilot.Tap("Next");
    pilot.Tap("Next");
    EXPECT_TRUE(pilot.Sees("2 / 2") && pilot.Sees("HOW TO PLAY"));

    // The wheel's double zero is passed as 37 and shown green. Ten is black and nineteen red, and
    // the small tolerance allows for rounding in the stored colour.
    for (const auto& [number, text, colour] : {std::tuple(37, "00", Color{0, 0.7f, 0, 1}),
                                               {10, "10", Color{0, 0, 0, 1}},
                                               {19, "19", Color{0.7f, 0, 0, 1}}}) {
        const auto cell = Instantiate<RouletteHistoryItem>({});
        cell->Init(number);
        EXPECT_EQ(Label(cell->GetNode().Get<Node>("m_valueText")).Text(), text);
        const Color shown = Image(cell->GetNode().Get<Node>("m_bg")).GetColor();
        EXPECT_NEAR(shown.r, colour.r, 0.01) << number;
        EXPECT_NEAR(shown.g, colour.g, 0.01) << number;
    }

    const auto payout = Instantiate<PayoutItem>({});
    const Label payoutText(payout->GetNode().Get<Node>("m_payoutTxt"));
    // A number gets an "x " in front and a phrase is shown as it is.
    for (const auto& [paid, shown] : {std::pair("BONUS PLAY", "BONUS PLAY"), {"12", "x 12"}}) {
        payout->Init("3", paid, false);
        EXPECT_EQ(payoutText.Text(), shown);
    }
    payout->Reset();
    // After a reset the prefix stays with no number behind it.
    EXPECT_EQ(payoutText.Text(), "x ");
}

TEST_F(TableGamesTest, EverySpecialHandOpensOnTheSharedTemplate) {
    pilot.LaunchAndLoad();
    // The overlays are of different types, so the helper takes each one as auto. It waits before
    // it looks, so that the popup is seen still open after 0.6 seconds, and closes it before the
    // next one opens.
    const auto show = [&](auto popup) {
        popup->Open(2);
        pilot.Wait(0.6);
        EXPECT_TRUE(popup->IsActive());
        popup->Close();
    };
    show(AcesWithTwoToFourOverlay::Instance()), show(FiveOfAKindOverlay::Instance()), show(FourAcesOverlay::Instance());
    show(FourDeucesOverlay::Instance()), show(FourFiveKingsOverlay::Instance()), show(FourOfAKindOverlay::Instance());
    show(FourTwoToFourAcesOverlay::Instance()), show(FourTwoToFoursOverlay::Instance()),
        show(RoyalFlushOverlay::Instance());
    show(StraightFlushOverlay::Instance()), show(StraightOverlay::Instance()), show(WildRoyalOverlay::Instance());
    show(CrapsOverlay::Instance()), show(ElevenOverlay::Instance()), show(HardEightOverlay::Instance());
    show(HardFourOverlay::Instance()), show(HardSixOverlay::Instance()), show(HardTenOverlay::Instance());
    show(NaturalOverlay::Instance()), show(SevenOverlay::Instance()), show(SnakeEyesOverlay::Instance());
    show(ThreeOverlay::Instance()), show(TwelveOverlay::Instance()), show(ThreeBallPayoutOverlay::Instance());
    show(FourBallPayoutOverlay::Instance()), show(FiveBallPayoutOverlay::Instance()),
        show(SixBallPayoutOverlay::Instance());
    show(SevenBallPayoutOverlay::Instance()), show(EightBallPayoutOverlay::Instance()),
        show(NineBallPayoutOverlay::Instance());
    show(TenBallPayoutOverlay::Instance()), show(NaturalBlackjackOverlay::Instance()),
        show(FreeGameOverlay::Instance());
    show(SplitOverlay::Instance()), show(StreetOverlay::Instance());
}

TEST_F(TableGamesTest, DiceLandOnTheirValueAndThePuckOnlyOnItsSpots) {
    Gallery::Show(pilot, Gallery::Find("CrapsTable"));
    const Node table = GameLoader::Instance()->GetNode().Find("CrapsTable");
    const auto die = table.Get<Node>("firstDie").GetComponent<CrapsDie>();
    const Animator roll(table.Get<Node>("firstDie").Get<Node>("m_animator"));
    // The last argument is the face to land on. The clip is read before time moves on, which holds
    // only because the delay is zero.
    die->Roll(0.2f, 0, 0, 4);
    EXPECT_EQ(roll.CurrentClip(), "Roll") << "No delay, so in the same frame.";
    EXPECT_FALSE(die->IsDone());
    pilot.Wait(2);
    EXPECT_TRUE(die->IsDone());
    EXPECT_EQ(Image(table.Get<Node>("firstDie").Get<Node>("m_sprite")).GetSprite(), Sprite::Named("tables/die_4"));
    // The die comes from a four, so an image left over from the earlier roll would be noticed
    // here.
    die->Roll(0.2f, 0, 0, 9);
    pilot.Wait(2);
    EXPECT_FALSE(Image(table.Get<Node>("firstDie").Get<Node>("m_sprite")).GetSprite()) << "Nine has no face.";
    // The table's own button rolls a value that the test does not know, so it checks only that the
    // second die shows some face.
    pilot.Tap("ROLL");
    pilot.Wait(2);
    EXPECT_TRUE(Image(table.Get<Node>("secondDie").Get<Node>("m_sprite")).GetSprite());

    const auto chip = table.Get<Node>("pointChip").GetComponent<CrapsPointChipController>();
    const Node puck = table.Get<Node>("pointChip").Get<Node>("m_pointObject");
    // The order matters: the puck must still be at its resting place for the first two moves,
    // which are expected to leave it there. Only a number with a spot, sent with true, moves it,
    // as four does last.
    chip->MovePointChip(6, false);
    pilot.Wait(1);
    EXPECT_NEAR(puck.Position().x, 1.91, 0.01) << "Off, not on six.";
    chip->MovePointChip(7, true);
    pilot.Wait(1);
    EXPECT_NEAR(puck.Position().x, 1.91, 0.01) << "Seven has no spot.";
    chip->MovePointChip(4, true);
    pilot.Wait(1);
    EXPECT_NEAR(puck.Position().x, -5.02, 0.01);
}

/// At 4:3, 16:9 and 21:9.
class CrapsLayoutTest : public AppTest, public testing::WithParamInterface<int> {
protected:
    // GetParam is static, and the test framework sets the parameter before it builds the fixture,
    // so it can already be used to construct the base.
    CrapsLayoutTest() : AppTest({.width = GetParam(), .height = 1080}) {}
};

TEST_P(CrapsLayoutTest, TheBetsStandBetweenThePointBoxesAndTheRollHint) {
    Gallery::Show(pilot, Gallery::Find("CrapsTable"));
    const Node table = GameLoader::Instance()->GetNode().Find("CrapsTable");
    // All three are measured in world space, so they can be compared although they hang under
    // different nodes. From the bottom up they must stand as hint, bets, puck, and parts that
    // merely touch fail as well.
    const Rect bets = table.Get<Node>("betBoxes").WorldBounds();
    const Rect hint = table.Get<Node>("swipeHint").WorldBounds();
    const Rect puck = table.Get<Node>("pointChip").Get<Node>("m_pointObject").WorldBounds();
    // The world's y grows upwards.
    EXPECT_GT(bets.min.y, hint.max.y);
    EXPECT_LT(bets.max.y, puck.min.y);
}

// With a height of 1080, the widths give the three shapes in the order named above the fixture.
INSTANTIATE_TEST_SUITE_P(Shapes, CrapsLayoutTest, testing::Values(1440, 1920, 2520));

} // namespace
