/*
 * Checks the common tutorial base: how it builds its texts, steps through screens, lifts nodes and
 * closes. Walkthrough is a small tutorial that records each screen it is asked to show, lifts the
 * given nodes on screen 1, drops the first of them on screen 2 and closes on screen 3. Its
 * template flag chooses whether a drop happens at once or at the end of the frame, and the last
 * test puts both kinds through the same steps.
 */
#include "tutorials/TutorialOverlay.h"
#include "engine/world/Scenes.h"
#include "tests/support/AppTest.h"

namespace {

/// Three screens of text, then the end; it lifts whatever it is given on screen 1.
template <bool deferred>
struct Walkthrough : TutorialOverlay<Walkthrough<deferred>> {
    static constexpr const char* templateName = "TutorialScreen";
    using Base = TutorialOverlay<Walkthrough<deferred>>;

    Walkthrough() : Base(deferred) {}

    // The order counts: the texts and the running flag are in place before NextScreen brings up
    // screen 0, whose dialog needs its text.
    void Start(std::vector<std::string> defaults, std::string placement = {}) {
        Base::Open();
        this->BuildTexts("Walk", defaults, true, placement);
        this->isOnTutorial = true;
        this->NextScreen();
    }
    void ShowScreen(int screen) override {
        shown.push_back(screen);
        if (screen == 1)
            for (const Node& node : toLift)
                this->HighlightObject(node, false);
        // Drops only the first node, so the rest stay lifted for the close to deal with. The check
        // for empty guards front, which must not be called on an empty vector.
        if (screen == 2 && !toLift.empty()) this->ResetHighlightedObject(toLift.front());
        // Returns before ShowDialog, as the tests give texts for screens 0 to 2 only.
        if (screen == 3) {
            this->isOnTutorial = false;
            this->Close();
            return;
        }
        this->ShowDialog(screen, Base::DialogAlignment::Bottom, Base::HostAlignment::Left,
                         Base::HostVisualOption::FullBody, Base::HostAnimationOption::Hips, Base::NextOption::Button);
    }
    using Base::BuildTexts;

    std::vector<int> shown;
    std::vector<Node> toLift;
};

using Immediate = Walkthrough<false>;
using Deferred = Walkthrough<true>;

class TutorialOverlayTest : public AppTest {
protected:
    void SetUp() override { pilot.LaunchAndLoad(); }

    void Next() {
        pilot.Wait(0.3);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }
};

TEST_F(TutorialOverlayTest, RemoteTextsReplaceTheDefaultsOneScreenAtATime) {
    pilot.Stage(R"({"marketing": {"settings": {"WalkFTUEScreenText_1_text": "Remote one",
                                               "WalkFTUEScreenText_first_0_text": "Placed zero"}}})");
    const auto tutorial = Immediate::Instance();
    tutorial->Start({"Zero", "One", "Two"});
    EXPECT_EQ(tutorial->screenTexts, (std::vector<std::string>{"Zero", "Remote one", "Two"}));
    // The placement FIRST finds the setting spelled with first, so its case does not matter.
    // Screen 1 has no text for this placement and gets the default One, not the Remote one that
    // was set without a placement.
    tutorial->BuildTexts("Walk", {"Zero", "One"}, true, "FIRST");
    EXPECT_EQ(tutorial->screenTexts, (std::vector<std::string>{"Placed zero", "One"}));
}

TEST_F(TutorialOverlayTest, ATapDuringTheClosingFadeRunsNoFurtherScreen) {
    const auto tutorial = Immediate::Instance();
    tutorial->Start({"Zero", "One", "Two"});
    Next();
    Next();
    Next();
    EXPECT_EQ(tutorial->shown, (std::vector<int>{0, 1, 2, 3}));
    // The tutorial is already closing, so neither this call nor the one after the wait may add a
    // fifth entry to shown.
    tutorial->NextScreen();
    pilot.Wait(0.05);
    EXPECT_TRUE(tutorial) << "Still fading out.";
    tutorial->NextScreen();
    EXPECT_EQ(tutorial->shown, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TutorialOverlayTest, LiftedNodesDropNowOrAtTheEndOfTheFrameAndAllDropAtTheEnd) {
    for (const bool deferred : {false, true}) {
        const std::vector<Node> nodes = {Node::Create("first", Scenes::Persistent()),
                                         Node::Create("second", Scenes::Persistent())};
        const auto check = [&](auto tutorial) {
            tutorial->toLift = nodes;
            tutorial->Start({"Zero", "One", "Two"});
            Next();
            EXPECT_TRUE(nodes[0].IsLifted() && nodes[1].IsLifted());
            pilot.Wait(0.3);
            // Called directly and with no wait after it, so the next check runs in the same frame
            // and can tell the two kinds of drop apart.
            tutorial->NextScreen();
            EXPECT_EQ(nodes[0].IsLifted(), deferred) << "Dropped at once unless deferred.";
            pilot.Wait(0.1);
            EXPECT_FALSE(nodes[0].IsLifted());
            EXPECT_TRUE(nodes[1].IsLifted());
            Next();
            EXPECT_FALSE(nodes[1].IsLifted()) << "Whatever is still lifted drops as the tutorial closes.";
        };
        // A template argument must be known at compile time, so the loop's flag picks between the
        // two types by hand.
        if (deferred)
            check(Deferred::Instance());
        else
            check(Immediate::Instance());
        // Lets the closing fade end before the next round starts its own tutorial.
        pilot.Wait(1);
    }
}

} // namespace
