#include "bingo/round/panels/BingoPrizeController.h"
#include "prizes/display/PrizingDisplay.h"
#include "tests/support/BingoRoundTest.h"

TEST_F(BingoRoundTest, AMoneyballTurnsThePrizePanelAndTheNextRoundTurnsItBack) {
    const auto panel = [] { return Image(Round()->m_prizeController.Get(), "prizePanelBG").GetSprite().Name(); };
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 3, "rivalCalls": [], "moneyball": {"cur4": 50}})");
    BingoPlay::UntilBall(pilot, 1);
    EXPECT_EQ(panel(), "bingoround/prize_plain");
    BingoPlay::UntilBall(pilot, 2);
    pilot.Wait(1);
    EXPECT_EQ(panel(), "bingoround/prize_moneyball");

    Stage(R"({"endBingo": true})");
    pilot.Until("BingoMenuOverlay");
    pilot.Wait(1);
    pilot.Tap("STANDARD");
    pilot.Tap("1 CARD");
    pilot.Tap("Yes");
    BingoPlay::UntilBall(pilot, 1);
    EXPECT_EQ(panel(), "bingoround/prize_plain");
}

// The tournament pays points to four places and the round has eight: once four rivals have called, the fifth bingo
// still wins the last row's points, as the backend pays them.
TEST_F(BingoRoundTest, PastThePointsTableTheNextPrizeKeepsItsLastPoints) {
    BingoPlay::Join(pilot, 1, R"({"ballSeconds": 2, "rivalCalls": [3, 3, 3, 3]})", true);
    BingoPlay::UntilBall(pilot, 4);
    pilot.Wait(1);
    const auto display = Round()->m_prizeController->GetNode().Get<Node>("currentPrize").GetComponent<PrizingDisplay>();
    std::vector<std::string> amounts;
    for (const auto& item : display->CurrentPrizes())
        amounts.push_back(item->amount.Text());
    EXPECT_TRUE(pilot.Sees("NEXT PRIZE"));
    EXPECT_THAT(amounts, testing::ElementsAre("100K", "20"));
}
