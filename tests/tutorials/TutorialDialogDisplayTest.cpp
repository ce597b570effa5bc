/*
 * Exercises the tutorial dialog box on its own: its fades, its placement, its timer and its
 * disclaimer link. HostScreen is a bare tutorial whose only work is to own the box, and SetUp
 * opens it after the app has loaded. Show sends a screen to the box with a callback that appends
 * the screen's text to moves, so moves records which screens were moved on from, and in what
 * order. The tests step time with short waits and read the box's nodes by field name.
 */
#include "tests/support/AppTest.h"
#include "tutorials/TutorialOverlay.h"

namespace {

using Box = TutorialDialogDisplay::DialogAlignment;
using Side = TutorialDialogDisplay::HostAlignment;
using Visual = TutorialDialogDisplay::HostVisualOption;
using Animation = TutorialDialogDisplay::HostAnimationOption;
using Next = TutorialDialogDisplay::NextOption;

/// A tutorial with no screens of its own, to hold the box.
struct HostScreen : TutorialOverlay<HostScreen> {
    static constexpr const char* templateName = "TutorialScreen";
    // Does nothing, because the tests feed the box directly through Dialog and do not step through
    // screens.
    void ShowScreen(int) override {}
    TutorialDialogDisplay& Dialog() { return *dialogDisplay; }
};

class TutorialDialogDisplayTest : public AppTest {
protected:
    void SetUp() override {
        pilot.LaunchAndLoad();
        HostScreen::Instance()->Open();
    }

    TutorialDialogDisplay& dialog() { return HostScreen::Instance()->Dialog(); }
    Node Part(const char* field) { return dialog().GetNode().Get<Node>(field); }
    std::string Text() { return Label(Part("dialogText")).Text(); }
    float Alpha() { return Part("dialogGroup").Alpha(); }

    // A test names only what it varies from the defaults. The text is captured by value, as the
    // callback runs after the argument may be gone.
    void Show(const std::string& text, Next next = Next::Button, Box box = Box::Bottom, Side side = Side::Left,
              Visual visual = Visual::FullBody, float timer = 5, std::string disclaimer = {}) {
        dialog().UpdateDialog(
            text, box, side, visual, Animation::Wave, next, [this, text] { moves.push_back(text); }, timer,
            std::move(disclaimer));
    }

    std::vector<std::string> moves;
};

TEST_F(TutorialDialogDisplayTest, AHiddenBoxFadesInWithItsTextAndIgnoresTapsUntilShown) {
    EXPECT_EQ(Alpha(), 0);
    Show("Hello");
    EXPECT_EQ(Text(), "Hello");
    pilot.Wait(0.1);
    // Half way after 0.1 seconds puts the whole fade at about 0.2, which is why 0.25 seconds in
    // all is enough below.
    EXPECT_NEAR(Alpha(), 0.5, 0.1);
    // Called directly, so that the box's own check is tested and not whether a tap can reach the
    // button.
    dialog().OnNext();
    EXPECT_TRUE(moves.empty());

    pilot.Wait(0.15);
    EXPECT_EQ(Alpha(), 1);
    pilot.Tap("TutorialDialogDisplay.dialogButton");
    EXPECT_EQ(moves, std::vector<std::string>{"Hello"});
}

TEST_F(TutorialDialogDisplayTest, AShownBoxSwapsBehindAFadeAndLaysOutOnlyTheLastScreen) {
    Show("First");
    pilot.Wait(0.3);
    Show("Second");
    pilot.Wait(0.1);
    EXPECT_EQ(Text(), "First") << "The old text stays while the box fades out.";
    // Arrives while the box is still fading out for the second screen and takes its place: Second
    // is never laid out and its callback never runs.
    Show("Third");
    // At the end of this wait 0.35 seconds have passed since the swap began. The fade out of about
    // 0.2 is over and the new text is in place, though the box may still be fading in.
    pilot.Wait(0.25);
    EXPECT_EQ(Text(), "Third");
    pilot.Wait(0.25);
    EXPECT_EQ(Alpha(), 1);
    pilot.Tap("TutorialDialogDisplay.dialogButton");
    EXPECT_EQ(moves, std::vector<std::string>{"Third"});
}

TEST_F(TutorialDialogDisplayTest, TheBoxAndTheHostArePlacedAsAsked) {
    const Rect screen = HostScreen::Instance()->GetNode().WorldBounds();
    // Turns world distances into layout units: the node's height in its own units over its height
    // in the world. A node 1080 units high that spans 10 in the world gives 108, so a gap of 0.926
    // reads as 100.
    const float unitsPerWorld = HostScreen::Instance()->GetNode().Size().y / screen.Size().y;
    struct Case {
        Box box;
        Side side;
        Visual visual;
        float insetLeft, insetRight;
        bool figure, avatar, name;
    };
    // The larger inset lies on the host's side and the other stays at 50. It is 125 beside a
    // full-body figure and 185 beside an avatar. With the host hidden, the side that was asked for
    // still gets 185.
    const Case cases[] = {
        {Box::Bottom, Side::Left, Visual::FullBody, 125, 50, true, false, true},
        {Box::Center, Side::Right, Visual::Avatar, 50, 185, false, true, false},
        {Box::Top, Side::Left, Visual::Hidden, 185, 50, false, false, false},
    };
    for (const Case& c : cases) {
        Show("Placed", Next::Button, c.box, c.side, c.visual);
        pilot.Wait(0.3);
        const Rect box = Part("dialogRect").WorldBounds();
        switch (c.box) {
        case Box::Bottom: EXPECT_NEAR((box.min.y - screen.min.y) * unitsPerWorld, 100, 1); break;
        case Box::Center: EXPECT_NEAR(box.Center().y, screen.Center().y, 0.01); break;
        case Box::Top: EXPECT_NEAR((screen.max.y - box.max.y) * unitsPerWorld, 125, 1); break;
        }
        const Node onSide = Part(c.side == Side::Left ? "leftHostAlignmentGroup" : "rightHostAlignmentGroup");
        const Node offSide = Part(c.side == Side::Left ? "rightHostAlignmentGroup" : "leftHostAlignmentGroup");
        EXPECT_TRUE(onSide.ActiveSelf());
        EXPECT_FALSE(offSide.ActiveSelf());
        // One visible node in the list is enough. It is judged in the hierarchy, so a node under
        // the switched-off side does not count.
        const auto shown = [&](const char* list) {
            const auto nodes = dialog().GetNode().Get<std::vector<Node>>(list);
            return std::ranges::any_of(nodes, [&](const Node& node) { return node.ActiveInHierarchy(); });
        };
        EXPECT_EQ(shown("hostObjects"), c.figure);
        EXPECT_EQ(shown("avatarObjects"), c.avatar);
        EXPECT_EQ(Part("dialogTextRect").Get<float>("insetLeft"), c.insetLeft);
        EXPECT_EQ(Part("dialogTextRect").Get<float>("insetRight"), c.insetRight);
        EXPECT_EQ(Part("nameTextRect").Get<float>("inset") > 0, c.name);
    }
}

TEST_F(TutorialDialogDisplayTest, ATimerMovesOnUnlessItFallsDueDuringAFade) {
    Show("Waiting", Next::None);
    pilot.Wait(0.3);
    EXPECT_FALSE(Part("dialogButton").Interactable());
    EXPECT_FALSE(std::ranges::any_of(dialog().GetNode().Get<std::vector<Node>>("buttonObjects"),
                                     [](const Node& arrow) { return arrow.ActiveInHierarchy(); }));

    Show("Timed", Next::Time, Box::Bottom, Side::Left, Visual::FullBody, 1);
    // The timer starts once the old screen has faded out.
    pilot.Wait(1.1);
    EXPECT_TRUE(moves.empty());
    // The fade out of about 0.2 plus the timer's 1 second makes 1.2, which lies between the checks
    // at 1.1 and 1.3.
    pilot.Wait(0.2);
    EXPECT_EQ(moves, std::vector<std::string>{"Timed"});

    // The timer starts after the fade out, and 0.1 seconds later the box is still fading in, when
    // a move is ignored. The long wait shows that the move is dropped and not merely put off.
    Show("Hasty", Next::ButtonOrTime, Box::Bottom, Side::Left, Visual::FullBody, 0.1f);
    pilot.Wait(6);
    EXPECT_EQ(moves.size(), 1u) << "It fell due while the box was swapping.";
}

TEST_F(TutorialDialogDisplayTest, TheDisclaimerOpensTheLegalPage) {
    Show("Small print", Next::Button, Box::Bottom, Side::Left, Visual::FullBody, 5, "Terms apply.");
    pilot.Wait(0.3);
    const auto openLegal = [&] {
        return std::ranges::count_if(pilot.Events(), [](const std::string& line) {
            return line.find("brivanacasino.player.open_legal") != std::string::npos;
        });
    };
    EXPECT_EQ(openLegal(), 0);
    pilot.Tap("Terms apply.");
    // One tap leaves two log lines that contain the event's name, and the count takes both.
    EXPECT_EQ(openLegal(), 2);
    EXPECT_TRUE(moves.empty());

    // The disclaimer is empty by default, which must hide the object that the screen before had
    // shown.
    Show("No print");
    pilot.Wait(0.5);
    EXPECT_FALSE(Part("disclaimerObject").ActiveSelf());
}

} // namespace
