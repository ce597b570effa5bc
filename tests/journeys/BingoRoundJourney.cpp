/*
 * Plays whole bingo rounds against the sandbox: joining, daubing, claiming, the results, and the
 * way to the next round. Each test stages the cards, ball speed and prizes as it joins, waits for
 * a ball count, and ends the round itself by staging endBingo. Time away is made by skipping the
 * clock, and many tests close by comparing the game's wallet with the backend's. Win and the
 * resume helpers hold the steps that the tests share.
 */
#include "bingo/lobby/BingoMenuOverlay.h"
#include "engine/world/Camera.h"
#include "engine/world/Clock.h"
#include "shell/support/Tools.h"
#include "tests/support/BingoRoundTest.h"
#include "tools/pilot/Hands.h"

using namespace testing;

namespace {

class BingoRoundJourney : public BingoRoundTest {
protected:
    // The card must have its winning squares called already, so wait for the balls first. The
    // claim is finished only when the card itself reports the bingo, not when the button is
    // tapped.
    void Win(int card) {
        BingoPlay::Daub(pilot, card);
        pilot.Tap("BINGO!");
        pilot.Until("the bingo", [card] { return Round()->m_card[card]->isBingo(); });
    }

    // The lobby may come up before its round is marked as one to resume, so the status is awaited
    // before the tap.
    void ResumeFromTheLobby() {
        pilot.UntilGone("BingoHUD");
        pilot.Until("a round to resume", [] { return Bingo()->GetLiveBingoRound()->buttonStatus == "RESUME"; });
        pilot.Tap("RESUME");
    }

    /// Within the time that a single new ball would take.
    void ExpectCaughtUpWith(int balls) {
        pilot.Until("the missed balls", [balls] { return BingoHUD::Exist() && Round()->BallsCalled() >= balls; }, 4);
    }
};

} // namespace

TEST_F(BingoRoundJourney, FourCardsFromTheCountdownToASecondRound) {
    const uint64_t coins = Player()->Coins();
    BingoPlay::Join(pilot, 4, R"({"luckyCards": 4, "ballSeconds": 1, "rivalCalls": [],
                                  "hotSquares": [{"type": "cur3", "value": 500, "location": "B3"}]})");
    pilot.Until("NEXT ROUND STARTS IN:");
    EXPECT_EQ(Player()->Coins(), coins - 4 * BingoPlay::bet);
    pilot.Until("Now!");
    // One lucky card is won by ball 4 in the other tests; four of them are given 16 balls.
    BingoPlay::UntilBall(pilot, 16);
    for (int card = 0; card < 4; ++card)
        Win(card);
    // The hot square's 500 is paid once for the round, although four cards are won.
    EXPECT_EQ(Player()->Coins(), coins - 4 * BingoPlay::bet + 500);

    pilot.Until("Prizes Awarded in");
    Stage(R"({"endBingo": true})");
    pilot.Until("Next Round Starting Soon");
    EXPECT_GT(Player()->Coins(), coins);
    ExpectWalletsAgree();

    // Kept to prove that the next round is a new one and not the first shown again.
    const std::string first = BingoHUD::Exist()->data->bingoId;
    pilot.Until("BingoMenuOverlay");
    pilot.Wait(1);
    pilot.Tap("STANDARD");
    pilot.Tap("1 CARD");
    pilot.Tap("Yes");
    pilot.Until("NEXT ROUND STARTS IN:");
    BingoPlay::UntilBall(pilot, 1);
    EXPECT_NE(BingoHUD::Exist()->data->bingoId, first);
    // Only one card was bought this time, so the second card, in use in the first round, must be
    // free again and no old bingo may remain.
    EXPECT_FALSE(Round()->AnyCardHasBingo() || Round()->m_card[1]->isUse());
    EXPECT_EQ(Bingo()->NumberOfPrizeRoundCards(), pilot.Backend().CurrentPlayer().tickets);
    ExpectWalletsAgree();
}

TEST_F(BingoRoundJourney, TheResultsGiveWayToTheCardChoiceWhichTakesNoTapMeantForTheRound) {
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "hotSquares": []})");
    BingoPlay::UntilBall(pilot, 4);
    Win(0);
    Stage(R"({"endBingo": true})");
    pilot.Until("Next Round Starting Soon");
    pilot.Until("the card choice", [] { return BingoMenuOverlay::IsShown(); });

    // The player's finger comes down as the card choice comes up.
    const Rect button = BingoMenuOverlay::Exist()->GetNode().Get<std::vector<Node>>("cardButtons").at(0).WorldBounds();
    const Vector2 share = Camera::WorldToViewport((button.min + button.max) * 0.5f);
    // The viewport counts up from the bottom and the pixels count down from the top, so the height
    // is turned over: a share of 0.25 becomes 0.75 of the screen.
    const Vector2 spot{share.x * Camera::PixelSize().x, (1 - share.y) * Camera::PixelSize().y};
    const std::vector<std::string> screens = pilot.Screens();
    Hands::Press(spot);
    Hands::Release(spot);
    pilot.Wait(1);
    // The early press changed nothing. A second later the same choice works, so the menu is deaf
    // only for a moment.
    EXPECT_EQ(pilot.Screens(), screens);
    pilot.Tap("STANDARD");
    pilot.Tap("1 CARD");
    pilot.Until("Bingo Entry");
}

TEST_F(BingoRoundJourney, FirstPlaceTakesTheCashMoneyballAndGoesOn) {
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [], "moneyball": {"cur1": 5}})");
    pilot.Until("CashPrizeRevealOverlay");
    pilot.UntilGone("CashPrizeRevealOverlay");
    BingoPlay::UntilBall(pilot, 4);
    Win(0);
    Stage(R"({"endBingo": true})");
    pilot.Until("ClaimCashPromptOverlay");
    // An unanswered cash claim holds the results, however long the player takes, so the card
    // choice must not come up over it.
    pilot.Wait(20);
    EXPECT_FALSE(pilot.Sees("BingoMenuOverlay"));
    pilot.Tap("ClaimCashPromptOverlay.confirmCashGrp");
    pilot.Tap("ClaimCashPromptOverlay.confirmCashGrp");
    pilot.Until("SimulatedSheet");
    pilot.Tap("Submit claim");
    pilot.Until("PromptOverlay");
    pilot.Tap("PromptOverlay.okayButton");
    pilot.Until("BingoMenuOverlay");
    ExpectWalletsAgree();
}

// The round's rewards show what the player holds, so a dollar swapped for coins shows as those coins.
TEST_F(BingoRoundJourney, ARewardSwappedForCoinsShowsAsTheCoins) {
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 1, "rivalCalls": [],
                                  "hotSquares": [{"type": "cur1", "value": 1, "location": "B3"}]})");
    BingoPlay::UntilBall(pilot, 4);
    Win(0);
    Stage(R"({"endBingo": true})");
    pilot.Until("ClaimCashPromptOverlay");
    const auto shown = [this] { return pilot.Texts("BingoResultsController.rewards"); };
    ASSERT_THAT(shown(), Contains("$1"));

    const uint64_t coins = Player()->Coins();
    pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
    pilot.Tap("ClaimCashPromptOverlay.confirmCoinsGrp");
    pilot.Tap("RewardOverlay.claimBtn");
    pilot.UntilGone("RewardOverlay");
    const uint64_t swapped = Player()->Coins() - coins;
    ASSERT_GT(swapped, 0u);
    // The coins that first place pays by itself. The results must show these and the swapped ones
    // as one sum, with no dollar amount left.
    const int64_t placed = BingoHUD::Exist()->data->tier1Prize.Rows()->at(0).cur3.Number().value();
    EXPECT_THAT(shown(), AllOf(Not(Contains(StartsWith("$"))), Contains(Tools::ConvertChips(placed + swapped))));
    ExpectWalletsAgree();
}

TEST_F(BingoRoundJourney, MissedBallsAreCaughtUpHoweverTheyWereMissed) {
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 10, "rivalCalls": [],
                                  "hotSquares": [{"type": "cur4", "value": 3, "location": "B3"}]})");
    BingoPlay::UntilBall(pilot, 1);
    BingoPlay::Daub(pilot, 0);
    pilot.Wait(1);

    pilot.Back();
    pilot.Tap("OK");
    // Thirty seconds at 10 seconds a ball is 3 missed balls, which with the first makes 4. The
    // prize daubed before leaving must still be counted after the return.
    Clock::Skip(TimeSpan::FromSeconds(30));
    ResumeFromTheLobby();
    ExpectCaughtUpWith(4);
    EXPECT_EQ(BingoHUD::Exist()->prizesTrack->cur4.Number(), 3);

    pilot.SetFocus(false);
    // A minute without focus adds 6 balls to those 4.
    Clock::Skip(TimeSpan::FromMinutes(1));
    pilot.SetFocus(true);
    ExpectCaughtUpWith(10);

    // With the sockets cut, the next ball still has to arrive.
    Stage(R"({"sockets": "cut"})");
    BingoPlay::UntilBall(pilot, Round()->BallsCalled() + 1);

    pilot.SetFocus(false);
    // Seven and a half minutes is 45 balls on top of at least 11, so 55 is within reach. This
    // absence ends in the lobby, and the round has to be resumed from there.
    Clock::Skip(TimeSpan::FromMinutes(7.5));
    pilot.SetFocus(true);
    ResumeFromTheLobby();
    ExpectCaughtUpWith(55);
    // Coming back, by either way, must not enter the round a second time.
    EXPECT_EQ(Sent("GET bingo/details"), 1u);
    ExpectWalletsAgree();
}

TEST_F(BingoRoundJourney, AutoDaubBoughtMidRoundDaubsFromThenOn) {
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 8, "rivalCalls": [], "hotSquares": []})");
    BingoPlay::UntilBall(pilot, 1);
    pilot.Tap("Auto daub");
    pilot.Tap("ShopOverlay.boosterIAP[10]");
    pilot.Until("PAY");
    pilot.Tap("PAY");
    pilot.Until("AWESOME");
    pilot.Tap("AWESOME");
    pilot.Until("auto daub", [] { return Round()->autoDaub; });
    BingoPlay::UntilBall(pilot, 2);
    pilot.Wait(1.1);
    const auto& cells = Round()->m_card[0]->cells;
    // Two balls have been called but one square is daubed: the ball from before the purchase is
    // left to the player.
    EXPECT_EQ(std::ranges::count_if(cells, &BingoCell::IsDaubed), 1);
}
