/*
 * Draws a small scene through OpenGL and reads back the colours at chosen points, to check that a
 * Baked item keeps its children upright, leaves its empty part clear and is drawn again after a
 * child changes.
 */
#include "engine/Widgets.h"
#include "tests/support/AppTest.h"
#include "tests/support/DisplayProcess.h"
#include "tools/pilot/Eyes.h"

namespace {

/// Drawn by OpenGL, as on a player's machine; every other test draws in software, which takes other ways.
class OpenGLTest : public testing::Test {
protected:
    // A failed assertion here keeps the test's body from running on another renderer.
    void SetUp() override { ASSERT_EQ(Eyes::Renderer(), "OpenGL"); }
    void TearDown() override { EXPECT_THAT(Diagnostics::TakeFaults(), testing::IsEmpty()); }

    // Members are built in the order they are declared, so the display exists before the pilot and
    // is closed after it.
    DisplayProcess display{1280, 720};
    Pilot pilot{{.shown = true}};
};

TEST_F(OpenGLTest, ABakedStackShowsItsChildrenUprightAndRedrawsWhenTheyChange) {
    const Node stack = Template::FromSource(R"(Overlay {
        Rectangle { anchors.fill: parent; color: "red" }
        Baked {
            anchors.centerIn: parent; width: 800; height: 400
            Rectangle {
                objectName: "top"; width: 400; height: 200; color: "blue"
                Item { objectName: "middle"; anchors.centerIn: parent }
            }
            Rectangle {
                objectName: "bottom"; y: 200; width: 400; height: 200; color: "lime"
                Item { objectName: "middle"; anchors.centerIn: parent }
            }
            Item { objectName: "clear"; x: 600; y: 300 }
        }
    })")
                           .Instantiate({});
    pilot.Frames(2);
    const Node stacked = stack.Child(1);
    // The empty "middle" items mark the centres of the rectangles, which gives points to sample
    // well away from the edges.
    const Vector2 topMiddle = stacked.Find("top").Find("middle").Position();
    const Vector2 bottomMiddle = stacked.Find("bottom").Find("middle").Position();
    EXPECT_GT(Eyes::ColorAt(topMiddle).b, 0.9) << "The layer is drawn upside down.";
    EXPECT_GT(Eyes::ColorAt(bottomMiddle).g, 0.9);
    EXPECT_GT(Eyes::ColorAt(stacked.Find("clear").Position()).r, 0.9) << "The clear part hid the background.";

    stacked.Find("top").Set("color", "white");
    pilot.Frames(2);
    // Blue has no green in it and white has it in full, so green tells the new look from the old.
    EXPECT_GT(Eyes::ColorAt(topMiddle).g, 0.9) << "The copy kept the old look.";
    EXPECT_GT(Eyes::ColorAt(bottomMiddle).g, 0.9);
}

} // namespace
