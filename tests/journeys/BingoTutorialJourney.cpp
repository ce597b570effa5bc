/*
 * Journeys through a bingo tutorial in two parts: screens 1 to 5 explain the lobby tiles, and
 * screens 6 to 11 a demonstration game that ends at the card choice. Saved flags decide which part
 * is still to be shown; the tests walk it with Continue and check what is lifted above the scrim,
 * which flags are written and which steps are reported. Leaving the demonstration early does not
 * set its flag. Later tests cover the shortened, narrow and interrupted ways through.
 */
#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoItem.h"
#include "bingo/lobby/BingoLobby.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "bingo/round/BingoController.h"
#include "bingo/round/BingoHUD.h"
#include "bingo/round/balls/BingoBallController.h"
#include "bingo/round/cards/BingoCard.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "sandbox/Sandbox.h"
#include "tests/tutorials/NewDeviceTest.h"
#include "tools/pilot/BingoPlay.h"
#include "tools/pilot/Eyes.h"
#include "tutorials/BingoTutorialOverlay.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr auto track = "brivanacasino.bingo.track_tutorial";

class BingoTutorialJourney : public NewDeviceTest {
protected:
    using NewDeviceTest::NewDeviceTest;

    // By default both parts are still to come; a test that names only one has the other marked as
    // done.
    void OpenLobby(std::initializer_list<std::string_view> shown = {"bingo_tutorial"}) {
        MarkDoneBut(shown);
        pilot.LaunchAndLoad();
        pilot.Link("brivanacasino://?action=openbingo");
        // LiftedTiles reads tiles 0 to 2, so at least three must exist.
        pilot.Until("the tiles", [] { return BingoLobby::Exist() && BingoLobby::Exist()->bingoItems.size() > 2; });
        pilot.Until("BingoTutorialOverlay");
    }
    void Continue() {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }
    /// Whether each of the first three tiles stands above the scrim.
    static std::vector<bool> LiftedTiles() {
        std::vector<bool> lifted;
        lifted.reserve(3);
        for (size_t index = 0; index < 3; ++index)
            lifted.push_back(BingoLobby::Exist()->bingoItems.at(index)->GetNode().IsLifted());
        return lifted;
    }
    static Weak<BingoTutorialOverlay> Tutorial() { return BingoTutorialOverlay::Exist(); }
    /// Bottom 0, centre 1, top 2.
    static int BoxAlignment() { return Box().Get<int>("alignment"); }
    /// In a room of its own, beside the card.
    static bool IsBoxPlaced() { return Box().Get<bool>("placed"); }
    static Node Box() { return Tutorial()->GetNode().Get<Node>("dialogDisplay").Get<Node>("dialogRect"); }
    static Weak<BingoController> Game() { return BingoHUD::Exist()->controller; }
};

// The count held for the round's kind is clamped to 0 to 4: 7 Showtime cards offer 4, -2 offer 0,
// and the other kind is ignored. A round of neither kind offers 4 even when nothing is held.
TEST(BingoTutorialCards, AShowtimeRoundCountsShowtimeCardsAndAPrizeRoundGoldenTickets) {
    constexpr auto showtime = BingoDataManager::SHOWTIME_SHORTCODE;
    constexpr auto prizeRound = BingoDataManager::PRIZEROUND_SHORTCODE;
    const std::tuple<const char*, int, int, int> cases[] = {
        // round, Showtime cards, golden tickets, cards offered
        {showtime, 7, 0, 4},   {showtime, 0, 5, 0},   {showtime, 2, 9, 2},    {showtime, -2, 3, 0},
        {prizeRound, 6, 2, 2}, {prizeRound, 0, 9, 4}, {prizeRound, 3, -1, 0}, {"BINGO_LIVE", 0, 0, 4},
    };
    for (const auto& [round, showtimeCards, tickets, cards] : cases)
        EXPECT_EQ(BingoTutorialOverlay::CardLimit(round, showtimeCards, tickets), cards)
            << round << " " << showtimeCards << " " << tickets;
}

// What the demonstration offers is counted from what the player holds, each kind for its own round.
TEST_F(BingoTutorialJourney, TheCardsOfferedAreThoseHeldOfTheRoundsKind) {
    pilot.LaunchAndLoad();
    BingoDataManager::Instance()->SetPrizeCards(
        {{BingoDataManager::SHOWTIME_CARD, 2}, {BingoDataManager::PRIZEROUND_CARD, 3}});
    EXPECT_EQ(BingoTutorialOverlay::CardLimit(BingoDataManager::SHOWTIME_SHORTCODE), 2);
    EXPECT_EQ(BingoTutorialOverlay::CardLimit(BingoDataManager::PRIZEROUND_SHORTCODE), 3);
}

TEST_F(BingoTutorialJourney, TheLobbyTheDemonstrationAndTheCardChoiceLeadIntoARealRound) {
    OpenLobby();
    // The sandbox runs bingo tournaments: the weekly one, third, needs a golden ticket and the daily one does not.
    EXPECT_TRUE(pilot.Sees("Brivana Bingo Tournaments offer"));
    pilot.Wait(0.5);
    pilot.Tap("BingoTutorialOverlay.scrimNextButton");
    // These are screens 2, 3 and 4: the tap above left screen 1, and each Continue below moves on
    // by one.
    const std::vector<std::vector<bool>> lifts = {{true, false, false}, {true, false, false}, {false, false, true}};
    for (const auto& lifted : lifts) {
        EXPECT_EQ(LiftedTiles(), lifted) << Tutorial()->currentScreen;
        Continue();
    }
    pilot.Until("Tap on PLAY NOW to join!");
    EXPECT_EQ(LiftedTiles(), (std::vector<bool>{true, false, false}));
    // Screen 5 cannot be tapped away while its tile can be played: the way on is the tile's own
    // button.
    EXPECT_FALSE(pilot.TryTap("BingoTutorialOverlay.scrimNextButton"));

    pilot.Tap("BingoItem.joinButton");
    pilot.Until("Let's play Bingo!");
    EXPECT_EQ(Preferences::GetInt("bingo_tutorial_p1"), 1);
    EXPECT_THAT(pilot.Backend().Sent("bingo/details"), IsEmpty()) << "the demonstration is played here";
    EXPECT_TRUE(Game()->m_prizeController->infoObject.IsLifted());
    Continue();
    EXPECT_TRUE(Game()->m_prizeController->prizePanelBG.IsLifted());
    Continue();
    EXPECT_TRUE(Game()->m_ballController->GetNode().IsLifted());
    pilot.Until("Called balls appear in the hopper");
    EXPECT_TRUE(IsBoxPlaced());
    Continue();
    EXPECT_TRUE(Game()->m_card[0]->holder.IsLifted());
    pilot.Wait(1);
    for (const size_t square : {0, 12, 24}) {
        // Beside its number a square is light, and the dimmed hall behind the card dark.
        const Rect bounds = Game()->m_card[0]->cells[square]->GetNode().WorldBounds();
        // A point 15% in from the left edge at mid height: for a square from x 100 to 200 it is
        // 115, to the side of the number.
        const Color drawn = Eyes::ColorAt({bounds.min.x * 0.85f + bounds.max.x * 0.15f, bounds.Center().y});
        EXPECT_GT(drawn.r + drawn.g + drawn.b, 1.5) << "The lifted card does not show its square " << square;
    }
    Continue();
    EXPECT_FALSE(Game()->m_card[0]->holder.IsLifted());
    EXPECT_TRUE(pilot.Sees("74")) << "the demonstration moneyball leaves 74 balls";
    EXPECT_FALSE(pilot.TryTap("BINGO!")) << "the demonstration card cannot be called";

    Continue();
    pilot.Until("BingoMenuOverlay");
    EXPECT_TRUE(Game()->endGame);
    pilot.Tap("1 CARD");
    pilot.Tap("Yes");
    // No such request was sent for the demonstration, so the first one shows that a real round was
    // joined.
    pilot.Until("the real round", [&] { return !pilot.Backend().Sent("bingo/details").empty(); });
    pilot.UntilGone("BingoTutorialOverlay");
    EXPECT_EQ(Preferences::GetInt("bingo_tutorial_p2"), 1);
    // Step 0 is reported ahead of screen 1, and step 12 after the card choice, which is 11.
    EXPECT_THAT(Steps(track), ElementsAreArray({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Both parts together count as one tutorial, so its start and end are each reported once.
    EXPECT_EQ(Recorded("brivanacasino.bingo.start_tutorial").size(), 1u);
    EXPECT_EQ(Recorded("brivanacasino.bingo.end_tutorial").size(), 1u);
    EXPECT_FALSE(BingoHUD::IsTutorialRunning());
}

TEST_F(BingoTutorialJourney, WithoutCashTheMoneyballIsSkippedAndTheGameOpensThePartAlone) {
    Preferences::SetInt("bingo_tutorial_p1", 1);
    pilot.Stage(R"({"marketing": {"settings": {"ShouldDisplayCash": false}}})");
    MarkDoneBut({"bingo_tutorial_p2"});
    pilot.LaunchAndLoad();
    BingoPlay::Join(pilot, 1);
    pilot.Until("Information for this round is displayed on the left.");
    // Four taps pass screens 6, 7, 8 and 9; screen 10, the moneyball, is left out, and 11 is the
    // card choice.
    for (int tap = 0; tap < 4; ++tap)
        Continue();
    pilot.Until("BingoMenuOverlay");
    EXPECT_THAT(Steps(track), ElementsAre(6, 7, 8, 9, 11));
    EXPECT_THAT(Recorded("brivanacasino.bingo.start_tutorial"), IsEmpty());
    EXPECT_EQ(Game()->BallsCalled(), 4) << "no moneyball was drawn";
}

class NarrowBingoTutorialJourney : public BingoTutorialJourney {
protected:
    NarrowBingoTutorialJourney() : BingoTutorialJourney({.player = "new", .width = 1024, .height = 768}) {}
};

TEST_F(NarrowBingoTutorialJourney, WhereTheHopperLiesUnderTheCardsTheHostSpeaksOfItFromBesideThem) {
    MarkDoneBut({"bingo_tutorial_p2"});
    pilot.LaunchAndLoad();
    BingoPlay::Join(pilot, 1);
    pilot.Until("Let's play Bingo!");
    EXPECT_EQ(BoxAlignment(), 0);
    EXPECT_FALSE(IsBoxPlaced());
    // Two steps, from screen 6 to the hopper's screen 8.
    Continue();
    Continue();
    pilot.Until("Called balls appear in the hopper");
    pilot.Wait(1);
    EXPECT_TRUE(IsBoxPlaced());
    // The box begins beyond the hopper's far edge along y, so the two cannot overlap.
    EXPECT_GT(Box().WorldBounds().min.y, Game()->m_ballController->GetNode().WorldBounds().max.y);
}

TEST_F(BingoTutorialJourney, WithTheGameSeenTheLobbyPartClosesWithoutWaitingAndASecondTapDoesNothing) {
    OpenLobby({"bingo_tutorial_p1"});
    // The fourth tap leaves screen 4 and closes the part: with the game already seen, there is no
    // screen 5 to lead into it.
    for (int screen = 1; screen <= 4; ++screen)
        Continue();
    // The result is not checked, because the dialog may already be gone; what counts is that the
    // tap advances nothing.
    pilot.TryTap("TutorialDialogDisplay.dialogButton");
    pilot.UntilGone("BingoTutorialOverlay");
    EXPECT_FALSE(pilot.Sees("Tap on PLAY NOW to join!"));
    EXPECT_EQ(Preferences::GetInt("bingo_tutorial_p1"), 1);
    EXPECT_THAT(Steps(track), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(BingoTutorialJourney, WhilePlayNowCannotBeUsedATapEndsTheLobbyPart) {
    OpenLobby();
    for (int screen = 1; screen < 5; ++screen)
        Continue();
    pilot.Until("Tap on PLAY NOW to join!");
    const auto tile = BingoLobby::Exist()->bingoItems.at(0);
    // True if neither the dialog nor the scrim takes a tap. A tap that does land takes effect, so
    // a false answer has also moved the tutorial on.
    const auto waits = [&] {
        pilot.Wait(1);
        return !pilot.TryTap("TutorialDialogDisplay.dialogButton") &&
               !pilot.TryTap("BingoTutorialOverlay.scrimNextButton");
    };
    EXPECT_TRUE(waits());
    // Once the tile is turned over, its play button is no way forward, so the overlay has to
    // accept a tap instead.
    tile->OnInfo();
    EXPECT_FALSE(waits()) << "turned over";
    EXPECT_EQ(Tutorial()->currentScreen, 5);
    pilot.UntilGone("BingoTutorialOverlay");
    EXPECT_EQ(Preferences::GetInt("bingo_tutorial_p1"), 1);
    // The demonstration has not been seen, so it remains for a later game.
    EXPECT_EQ(Preferences::GetInt("bingo_tutorial_p2"), 0);
}

TEST_F(BingoTutorialJourney, ATileThatStopsTakingPlayersLetsATapEndTheLobbyPart) {
    OpenLobby();
    for (int screen = 1; screen < 5; ++screen)
        Continue();
    pilot.Until("Tap on PLAY NOW to join!");
    // The status changes while the screen is already open, so the tutorial has to follow it and
    // not rely on what it was when the screen appeared.
    BingoLobby::Exist()->bingoItems.at(0)->data->buttonStatus = "ENDING_SOON";
    Continue();
    pilot.UntilGone("BingoTutorialOverlay");
    EXPECT_EQ(Preferences::GetInt("bingo_tutorial_p1"), 1);
}

TEST_F(BingoTutorialJourney, LeavingTheDemonstrationLeavesItForTheNextGame) {
    Preferences::SetInt("bingo_tutorial_p1", 1);
    MarkDoneBut({"bingo_tutorial_p2"});
    pilot.LaunchAndLoad();
    BingoPlay::Join(pilot, 1);
    pilot.Until("Let's play Bingo!");
    Continue();
    pilot.Link("brivanacasino://?action=openbingo&returnToHome=true");
    pilot.UntilGone("BingoHUD");
    pilot.UntilGone("BingoTutorialOverlay");
    EXPECT_FALSE(pilot.Sees("BingoMenuOverlay"));
    EXPECT_EQ(Preferences::GetInt("bingo_tutorial_p2"), 0);

    BingoPlay::Join(pilot, 1);
    pilot.Until("Let's play Bingo!");
    // This is the start of the part again: the one Continue above had gone on to screen 7, and
    // that progress is not kept.
    EXPECT_EQ(Tutorial()->currentScreen, 6);
}

} // namespace
