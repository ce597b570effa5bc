#include "bingo/round/panels/BingoPrizeController.h"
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
