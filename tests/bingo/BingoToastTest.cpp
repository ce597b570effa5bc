#include "bingo/round/balls/BingoBallController.h"
#include "lobby/topbar/TopBarHUD.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "tests/support/BingoRoundTest.h"

namespace {

bool Overlap(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

/// At 4:3, 16:9 and 21:9.
class BingoToastTest : public BingoRoundTest, public testing::WithParamInterface<int> {
protected:
    BingoToastTest() : BingoRoundTest({.width = GetParam(), .height = 1080}) {}
};

} // namespace

TEST_P(BingoToastTest, AHotSquaresToastLeavesTheBallTrayInView) {
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 2, "rivalCalls": [],
                                  "hotSquares": [{"type": "cur3", "value": 500, "location": "B3"}]})");
    BingoPlay::UntilBall(pilot, 3);
    BingoPlay::Daub(pilot, 0);
    pilot.Until("COINS EARNED");
    pilot.Wait(0.6);
    const Node toast = TopBarHUD::Instance()->m_toast->GetNode().Get<Node>("toastGroup");
    EXPECT_FALSE(Overlap(toast.WorldBounds(), Round()->m_ballController->GetNode().WorldBounds()));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BingoToastTest, testing::Values(1440, 1920, 2520));
