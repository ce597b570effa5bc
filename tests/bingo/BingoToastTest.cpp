/*
 * Plays bingo rounds at three screen widths and checks where the top bar's toast is drawn against
 * the parts of the round around it. Each test joins a round, earns something, waits for the toast
 * and compares world rectangles; all but the first follow it frame by frame until its alpha is
 * back at zero. The toast is reached through the TopBarHUD singleton and the round's parts through
 * Round(), both after joining. The loops depend on the toast fading out by itself, since its alpha
 * is what ends them.
 */
#include "bingo/results/BingoResultsController.h"
#include "bingo/round/balls/BingoBallController.h"
#include "bingo/round/panels/BingoPrizeController.h"
#include "lobby/topbar/TopBarHUD.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "tests/support/BingoRoundTest.h"
#include "tests/support/Layout.h"

namespace {

/// As drawn: its own opacity times its parents'.
float ShownAlpha(Node node) {
    // The product is built from the node up to the root: 0.5 inside a parent at 0.5 gives 0.25. An
    // empty node gives 1, since the loop does not run.
    float alpha = 1;
    for (; node; node = node.Parent())
        alpha *= node.Alpha();
    return alpha;
}

/// At 4:3, 16:9 and 21:9.
class BingoToastTest : public BingoRoundTest, public testing::WithParamInterface<int> {
protected:
    // The height is fixed, so the parameter alone sets the shape: 1440 by 1080 is 4:3, and 2520 by
    // 1080 is 21:9.
    BingoToastTest() : BingoRoundTest({.width = GetParam(), .height = 1080}) {}

    /// Joins with that many cards and daubs a hot square of that kind, which shows its toast.
    void DaubHotSquare(int cards, const std::string& square, bool tournament = false) {
        // The square's text lands inside the braces of one hotSquares entry, so callers pass bare
        // JSON members. fmt prints a doubled brace as a single one: in the run of three, the first
        // two are the entry's own brace and the third opens the placeholder.
        BingoPlay::Join(pilot, cards,
                        fmt::format(R"({{"luckyCards": 1, "ballSeconds": 2, "rivalCalls": [],
                                         "hotSquares": [{{{}, "location": "B3"}}]}})",
                                    square),
                        tournament);
        BingoPlay::UntilBall(pilot, 3);
        BingoPlay::Daub(pilot, 0);
    }
};

} // namespace

TEST_P(BingoToastTest, AHotSquaresToastLeavesTheBallTrayInView) {
    DaubHotSquare(1, R"("type": "cur3", "value": 500)");
    pilot.Until("COINS EARNED");
    // This test measures one moment, 0.6 seconds after the words are first seen, instead of
    // following the fade.
    pilot.Wait(0.6);
    const Node toast = TopBarHUD::Instance()->m_toast->GetNode().Get<Node>("toastGroup");
    EXPECT_FALSE(Overlap(toast.WorldBounds(), Round()->m_ballController->GetNode().WorldBounds()));
}

TEST_P(BingoToastTest, ThePrizePanelsWordsNeverShowThroughAToast) {
    DaubHotSquare(1, R"("type": "cur5", "value": 20)", true);
    const Node toast = TopBarHUD::Instance()->m_toast->GetNode();
    const Node letters = toast.Get<Node>("toastGroup");
    pilot.Until("the toast", [&] { return letters.Alpha() > 0; });
    EXPECT_TRUE(pilot.Sees("TOURNAMENT POINTS EARNED"));

    const Node panel = Round()->m_prizeController->GetNode();
    const std::vector<Node> words = {panel.Get<Node>("roundIcon"), panel.Get<Node>("numParticipantsText")};
    const Node board = toast.Get<Node>("board");
    // The letters' alpha drives the loop, while the board is judged by its own, so the two may
    // fade apart.
    while (letters.Alpha() > 0) {
        const float fade = letters.Alpha();
        for (const char* field : {"title", "message"}) {
            const Rect text = toast.Get<Node>(field).WorldBounds();
            for (const Node& word : words) {
                // A word that the text does not reach cannot show through it, so that pair is
                // skipped for this frame.
                if (!Overlap(text, word.WorldBounds())) continue;
                // The opacity is compared exactly and through all parents: with the letters at 0.3
                // the board must still be at 1, or the panel's word would mix with the toast's.
                EXPECT_EQ(ShownAlpha(board), 1) << field << " over " << word.Name() << " at a fade of " << fade;
                // An opaque board hides only what lies behind it, so the text must also stay
                // inside its rectangle.
                EXPECT_TRUE(Encloses(board.WorldBounds(), text)) << field << " past its board at a fade of " << fade;
            }
        }
        pilot.Frames(1);
    }
}

TEST_P(BingoToastTest, AToastIsWholeOnScreenAndCoversNoPartOfTheRound) {
    // Four cards leave the least room.
    DaubHotSquare(4, R"("type": "cur5", "value": 5)", true);
    const Node topBar = TopBarHUD::Instance()->GetNode();
    const Node toast = TopBarHUD::Instance()->m_toast->GetNode().Get<Node>("toastGroup");
    // Without this wait the loop below could end at once, and the test would pass with nothing
    // checked.
    pilot.Until("the toast", [&] { return toast.Alpha() > 0; });

    const Node round = Round()->GetNode();
    // Nodes are kept here, not rectangles, so a part that moves is measured afresh in each frame.
    const std::vector<std::pair<const char*, Node>> parts = {
        {"the top bar", topBar.Get<Node>("m_headerBar")},
        {"the prize panel", Round()->m_prizeController->GetNode()},
        {"the ball tray", Round()->m_ballController->GetNode()},
        {"the cards", BingoHUD::Exist()->cardsRect},
        {"the side controls", round.Get<Node>("m_autoDaubBtn").Parent()},
    };
    const Rect screen = topBar.WorldBounds();
    for (int frame = 0; toast.Alpha() > 0; ++frame, pilot.Frames(1)) {
        const Rect shown = toast.WorldBounds();
        EXPECT_TRUE(Encloses(screen, shown)) << "past the screen's edge in frame " << frame;
        for (const auto& [name, part] : parts)
            EXPECT_FALSE(Overlap(shown, part.WorldBounds())) << "over " << name << " in frame " << frame;
        // One bad frame is enough; going on would repeat the same message for the rest of the
        // fade.
        if (HasFailure()) break;
    }
}

TEST_P(BingoToastTest, AFurnitureToastAndThePieceItSendsToTheMenuLeaveTheBallsLeftInView) {
    DaubHotSquare(1, R"("type": "FURNITURE", "value": 1, "item": {"type": 1, "index": 2})");
    const Node toast = TopBarHUD::Instance()->m_toast->GetNode().Get<Node>("toastGroup");
    const Node piece =
        TopBarHUD::Instance()->GetNode().Parent().GetComponentInChildren<FlyInLayer>()->m_furnitureAnimation->GetNode();
    const Node ballsLeft = Round()->m_ballController->GetNode().Get<Node>("m_remaining").Parent();
    pilot.Until("the toast", [&] { return toast.Alpha() > 0; });
    ASSERT_TRUE(pilot.Sees("FURNITURE EARNED"));

    int flightFrames = 0;
    // The toast and the piece can end at different times, so the loop lasts until both are gone.
    for (int frame = 0; toast.Alpha() > 0 || piece.ActiveInHierarchy(); ++frame, pilot.Frames(1)) {
        // The toast may already be invisible while the piece still flies, and then its rectangle
        // does not count.
        EXPECT_FALSE(toast.Alpha() > 0 && Overlap(toast.WorldBounds(), ballsLeft.WorldBounds()))
            << "the toast over it in frame " << frame;
        // The frame still advances here, because the loop's step does it.
        if (!piece.ActiveInHierarchy()) continue;
        ++flightFrames;
        EXPECT_FALSE(Overlap(piece.Get<Node>("image").WorldBounds(), ballsLeft.WorldBounds()))
            << "the piece over it in frame " << frame;
        if (HasFailure()) break;
    }
    // Shows that the piece was really seen in flight; otherwise its check would have been skipped
    // in each frame and proved nothing.
    EXPECT_GT(flightFrames, 0);
}

TEST_P(BingoToastTest, TheResultsToastsLeaveTheirTitleAndOffersInView) {
    // The rivals take the other places soon after the player, which ends the round.
    BingoPlay::Join(pilot, 1, R"({"luckyCards": 1, "ballSeconds": 2, "rivalCalls": [6, 6, 7, 7, 8, 8, 9]})");
    BingoPlay::UntilBall(pilot, 5);
    BingoPlay::Daub(pilot, 0);
    pilot.Tap("BINGO!");
    // The coins of the place come with the final results.
    pilot.Until("Next Round Starting Soon");
    const Node toast = TopBarHUD::Instance()->m_toast->GetNode().Get<Node>("toastGroup");
    pilot.Until("the toast", [&] { return toast.Alpha() > 0; });
    ASSERT_TRUE(pilot.Sees("COINS EARNED"));

    const Node results = Round()->m_resultsController->GetNode();
    for (int frame = 0; toast.Alpha() > 0; ++frame, pilot.Frames(1)) {
        for (const char* field : {"titleText", "topVipIncentive"})
            EXPECT_FALSE(Overlap(toast.WorldBounds(), results.Get<Node>(field).WorldBounds()))
                << "over " << field << " in frame " << frame;
        if (HasFailure()) break;
    }
}

// Five tests at three widths make 15 runs.
INSTANTIATE_TEST_SUITE_P(Shapes, BingoToastTest, testing::Values(1440, 1920, 2520));
