/*
 * Builds small QML sources into nodes and checks what comes of them: bound fields, layout,
 * drawing, taps, clips and prepared copies. Most tests go through Build, then let the pilot pass
 * frames or time, and read back properties, positions or the colour on the screen at a world
 * position. Click, toggle and clip handlers write to the log shared through Probe, and the tests
 * that use it empty it with TakeLog as they compare it, so the order of those checks matters. The
 * RichText tests at the end use no fixture and only compare strings and parsed runs.
 */
#include "engine/Widgets.h"
#include "engine/world/Camera.h"
#include "engine/world/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/AppTest.h"
#include "tools/pilot/Eyes.h"
#include "tools/pilot/Hands.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class TemplateTest : public AppTest {
protected:
    // Builds the source under an empty parent and passes one frame before returning the node.
    // Tests that read positions or colours straight afterwards rely on that frame.
    Node Build(const std::string& qml) {
        const Node root = Template::FromSource(qml).Instantiate({});
        pilot.Frames(1);
        return root;
    }

    // Rounds red to whole tenths so that slight differences in drawing do not break an equality:
    // 0.97 becomes 10 and 0.04 becomes 0. Green and blue are ignored, so white and pure red both
    // give 10.
    static int RedTenthsAt(Vector2 position) { return static_cast<int>(std::lround(Eyes::ColorAt(position).r * 10)); }
};

// Each member is bound by name to a property of the QML root, and the member's type decides what
// the value becomes. A name given here without a property of that name in the source makes
// Instantiate fail.
struct Sample : Component {
    Label title{this, "title"};
    float speed = Field("Speed");
    std::vector<Sprite> sprites = Field("sprites");
    std::vector<Weak<Probe>> parts = Field("parts");
    Template prefab = Field("prefab");
};

TEST_F(TemplateTest, BindsEveryKindOfField) {
    const auto sample = Template::FromSource(R"(Item {
        property alias title: label
        property real speed: 2.5
        property var sprites: ["icons/coin"]
        property list<Item> parts: [first, second]
        property Component prefab: Item { objectName: label.text }
        Title { id: label; text: "hello" }
        Item { id: first } Item { id: second }
    })")
                            .Instantiate<Sample>({});
    EXPECT_EQ(sample->title.Text(), "hello");
    EXPECT_EQ(sample->speed, 2.5f);
    EXPECT_THAT(sample->sprites, ElementsAre(Sprite::Named("icons/coin")));
    // The QML lists two plain Items, yet the field holds Probes: binding a list of items to a
    // component type puts that component on them. Finding the same two from the root shows that
    // the field refers to those very nodes.
    EXPECT_EQ(sample->parts, sample->GetNode().GetComponentsInChildren<Probe>());
    EXPECT_EQ(sample->parts.size(), 2U);
    // The prefab's name is an expression on the id label, so a copy made later must still be
    // evaluated in the scope of the source that declared it.
    EXPECT_EQ(sample->prefab.Instantiate(sample->GetNode()).Name(), "hello");
}

TEST_F(TemplateTest, AMissingFieldOrPictureAndAQmlWarningAreFaults) {
    // The property title exists but holds no item, and that alone is no fault. The source also
    // lacks sprites, parts and prefab, yet exactly one fault is expected, for speed, the first
    // missing field in the order of declaration.
    EXPECT_FALSE(Template::FromSource("Item { property Item title }").Instantiate<Sample>({}));
    EXPECT_THAT(Diagnostics::TakeFaults(), ElementsAre(HasSubstr("Sample has the field \"speed\"")));
    // No object has the id nowhere, so the binding raises a QML warning, which the test expects to
    // surface as a pilot failure.
    EXPECT_THROW(Build("Item { width: nowhere.width }"), Pilot::Failure);
    EXPECT_THROW(Build("Picture { source: 'https://example.com/a.png' }"), Pilot::Failure);
}

TEST_F(TemplateTest, PositionsConvertBetweenCanvasAndStage) {
    EXPECT_NEAR(Camera::CanvasSize().x, 2541, 1);
    const Node onCanvas = Build("Overlay { Item { width: 100; height: 100 } }").Child(0);
    const Node onStage = Build("Stage { Item { width: 144; height: 288 } }").Child(0);
    // On the stage 144 units of an item make one world unit, so 144 by 288 measures 1 by 2.
    EXPECT_EQ(onStage.Size(), (Vector2{1, 2}));

    // World y 5 is the top edge of the view. Copying the world position onto the canvas node must
    // therefore put it half a canvas height above the centre, and at 1 in viewport terms, although
    // the two nodes measure in different units.
    onStage.SetLocalPosition({0, 5});
    onCanvas.SetPosition(onStage.Position());
    EXPECT_NEAR(onCanvas.LocalPosition().y, Camera::CanvasSize().y / 2, 0.01);
    EXPECT_NEAR(Camera::WorldToViewport(onCanvas.Position()).y, 1, 0.001);
}

TEST_F(TemplateTest, SiblingOrderDrivesLayouts) {
    for (const std::string layout : {"Row", "RowLayout"}) {
        const Node row = Build(layout + "{ Repeater { model: ['a', 'b', 'c']; "
                                        "Item { objectName: modelData; implicitWidth: 10; implicitHeight: 10 } } }");
        // The order goes from a b c to b a c with the first move, and to c b a with the second.
        // The index is the place the node has after the move.
        row.Find("a").SetSiblingIndex(1);
        row.Find("c").SetSiblingIndex(0);
        // No frame passes between the moves and the reading of positions, so the layout has to be
        // run by hand.
        row.RebuildLayout();
        EXPECT_EQ(row.Child(0).Name() + row.Child(1).Name() + row.Child(2).Name(), "cba");
        EXPECT_LT(row.Find("b").Position().x, row.Find("a").Position().x) << layout;
    }
}

TEST_F(TemplateTest, ANestedLayoutClosesTheGapOfAHiddenItem) {
    const Node row = Build("ColumnLayout { width: 300; RowLayout { spacing: 0; "
                           "Repeater { model: 3; Item { implicitHeight: 10; Layout.fillWidth: true } } } }")
                         .Child(0);
    // Three filling items share 300 as 100 each. With the middle one hidden and no spacing, the
    // two that remain should take 150 each. The inner RowLayout spans the full 300 because a
    // layout inside a layout fills the width by default.
    row.Child(1).SetActive(false);
    pilot.Frames(1);
    EXPECT_EQ(row.Child(0).Size().x, 150);
}

TEST_F(TemplateTest, ANodeInAScrolledListIsLiftedAboveAScrimTappedAndDropped) {
    const Node list = Build(R"(Overlay {
        Scroller {
            anchors.centerIn: parent; width: 600; height: 600
            Column { Repeater { model: 20
                Touchable { caption: "row " + index; width: 600; height: 200; Rectangle { anchors.fill: parent; color: "red" } }
            } }
        }
    })")
                          .Child(0);
    // From the Scroller the path goes through its content to the Column, and then to the eleventh
    // row, whose caption is "row 10".
    const Button row(list.Child(0).Child(0).Child(10));
    row.OnClick([] { Probe::Note("own"); });
    row.OnClick([] { Probe::Note("added"); });
    // Position 1 is the top and 0 the bottom. The rows are 4000 high in a view of 600, leaving
    // 3400 to scroll, so 0.46 puts 0.54 * 3400 = 1836 above the view. Row 10 starts at 2000 and so
    // lies from 164 to 364, wholly in view, which the colour checks and the taps need.
    ScrollView(list).SetVerticalPosition(0.46f);
    const Vector2 place = row.Position();
    const int bright = RedTenthsAt(place);

    Build("Overlay { sortingOrder: Layers.tutorial; Scrim {} }");
    const int dimmed = RedTenthsAt(place);
    // The later comparisons tell a lifted row from a covered one by these two values, so they mean
    // nothing if the scrim does not change the colour.
    ASSERT_NE(bright, dimmed);
    EXPECT_FALSE(pilot.TryTap("row 10"));

    // Lifting must change only what the row is drawn over and whether it can be tapped: its place
    // stays, both handlers still run in the order they were added, and its neighbours remain
    // dimmed and out of reach.
    row.Lift(300);
    EXPECT_EQ(row.Position(), place);
    EXPECT_EQ(RedTenthsAt(place), bright);
    EXPECT_EQ(RedTenthsAt(place + Vector2{0, -0.8f}), dimmed) << "Just below the row.";
    pilot.Tap("row 10");
    EXPECT_EQ(Probe::TakeLog(), "own added");
    EXPECT_FALSE(pilot.TryTap("row 9"));

    // With false the row is lifted only to be seen, and a tap on it must fail even though it is
    // above the scrim.
    row.Lift(300, false);
    EXPECT_FALSE(pilot.TryTap("row 10"));
    row.Drop();
    pilot.Frames(1);
    EXPECT_EQ(RedTenthsAt(place), dimmed);

    // A lifted row still belongs to its list and must vanish with it. The red list behind the
    // scrim is gone as well, so the colour need not equal dimmed, and the check asks only that the
    // bright row has left.
    row.Lift(300);
    list.Destroy();
    pilot.Frames(2);
    EXPECT_NE(RedTenthsAt(place), bright);
}

TEST_F(TemplateTest, ABakedStackShowsWhatIsBehindItsClearPartsAndRedrawsWhenItChanges) {
    const Node stack = Build(R"(Overlay {
        Rectangle { anchors.fill: parent; color: "red" }
        Baked {
            anchors.centerIn: parent; width: 800; height: 400
            Rectangle {
                objectName: "face"; anchors.centerIn: parent; width: 200; height: 200; color: "black"
                Item { objectName: "middle"; anchors.centerIn: parent }
            }
            Item { objectName: "clear"; x: 50; y: 50 }
        }
    })");
    const Node face = stack.Child(1).Find("face");
    // The face is 200 square in the centre of a Baked of 800 by 400, so it covers 300 to 500
    // across and 100 to 300 down. The point at 50, 50 is outside it, where the red background must
    // show through.
    const Vector2 middle = face.Find("middle").Position();
    EXPECT_EQ(RedTenthsAt(middle), 0);
    EXPECT_EQ(RedTenthsAt(stack.Child(1).Find("clear").Position()), 10) << "The clear part hid the background.";

    // Black to white takes red from 0 to 10 at the same point. A baked picture that was not
    // redrawn after the change would still give 0.
    face.Set("color", "white");
    pilot.Frames(1);
    EXPECT_EQ(RedTenthsAt(middle), 10);
}

TEST_F(TemplateTest, AScrollerDrawsWhatComesIntoViewAndNothingBeyond) {
    const Node scroller = Build(R"(Overlay {
        Scroller {
            objectName: "scroller"; horizontal: true; width: 600; height: 300; anchors.centerIn: parent
            Row {
                Rectangle { objectName: "first"; width: 600; height: 300; color: "black" }
                Rectangle { objectName: "second"; width: 600; height: 300; color: "red" }
                Rectangle { objectName: "third"; width: 600; height: 300; color: "white" }
            }
        }
    })")
                              .Find("scroller");
    // Taken before any scrolling, this stays a fixed point in the centre of the view while the
    // content moves beneath it.
    const Vector2 middle = scroller.Find("first").Position();
    EXPECT_EQ(RedTenthsAt(middle), 0);

    // The offsets bring the third, second and first rectangle to that point: white and red give
    // 10, black gives 0. Starting at the far end, 1800 - 600 = 1200, jumps straight to a rectangle
    // that was out of view at first.
    for (const auto& [contentX, red] : {std::pair{1200.0, 10}, {600.0, 10}, {0.0, 0}}) {
        scroller.Set("contentX", contentX);
        pilot.Frames(2);
        EXPECT_EQ(RedTenthsAt(middle), red) << "scrolled to " << contentX;
    }
}

TEST_F(TemplateTest, GroupsSwitchTapsOffAndLetThemThroughSeparately) {
    // Built first, this button lies beneath the one in the group, which takes the same place at
    // the root.
    const Button back(Build("PushButton { text: 'BACK' }"));
    const Node group = Build("Item { PushButton { text: 'FRONT' } }");
    back.OnClick([] { Probe::Note("back"); });

    // A group that is not interactable refuses taps on its own button but still covers what lies
    // behind. Only SetBlocksInput(false) lets a tap through to BACK.
    group.SetInteractable(false);
    EXPECT_THAT([&] { pilot.Tap("FRONT"); }, ThrowsMessage<Pilot::Failure>(HasSubstr("is disabled")));
    EXPECT_THAT([&] { pilot.Tap("BACK"); }, ThrowsMessage<Pilot::Failure>(HasSubstr("is covered")));
    group.SetBlocksInput(false);
    pilot.Tap("BACK");
    EXPECT_EQ(Probe::TakeLog(), "back");

    // The button is switched off and on again inside its own press, so it is active at the
    // release. The click must still not count.
    back.OnPress([back] { back.Reactivate(); });
    pilot.Hold("BACK", 0.1);
    EXPECT_EQ(Probe::TakeLog(), "") << "It was hidden between the press and the release.";
}

TEST_F(TemplateTest, ATapCountsOnlyOnWhatWasInViewAsItsPressBeganAndStillIsAtItsRelease) {
    const auto button = [this](const char* text) {
        const Button built(Build(fmt::format("PushButton {{ text: '{}'; width: 600; height: 300 }}", text)));
        built.OnClick([text] { Probe::Note(text); });
        return built;
    };
    // Presses at a bare point, without the checks of pilot.Tap, which would throw for a covered
    // target instead of letting the app decide what the finger hits. The closing frame comes
    // before the caller reads the log.
    const auto tap = [this](Vector2 point, double held) {
        Hands::Press(point);
        pilot.Wait(held);
        Hands::Release(point);
        pilot.Frames(1);
    };
    button("UNDER");
    pilot.Wait(1);
    const Vector2 spot = Eyes::AimAt("UNDER").point.value();

    // The finger was on its way to what was there.
    const Button over = button("OVER");
    // The first tap comes as soon as OVER has appeared and the second about 0.1 seconds later.
    // Both are too early for OVER, and neither may fall through to UNDER. After a further 0.5
    // seconds the third one counts.
    tap(spot, 0);
    pilot.Wait(0.1);
    tap(spot, 0);
    EXPECT_EQ(Probe::TakeLog(), "");
    pilot.Wait(0.5);
    tap(spot, 0);
    EXPECT_EQ(Probe::TakeLog(), "OVER");

    // Nor does a press count that something came over before it ended, neither on what it covered nor on itself.
    over.SetActive(false);
    pilot.Wait(1);
    Hands::Press(spot);
    pilot.Frames(1);
    over.SetActive(true);
    // By the release OVER has been in view for a second, long enough for a tap of its own. The log
    // stays empty because the press began without it.
    pilot.Wait(1);
    Hands::Release(spot);
    pilot.Frames(1);
    EXPECT_EQ(Probe::TakeLog(), "");
    over.SetActive(false);
    // UNDER was in view all along and merely covered, so uncovering it starts no new delay and a
    // tap right away counts.
    tap(spot, 0.1);
    EXPECT_EQ(Probe::TakeLog(), "UNDER");
}

TEST_F(TemplateTest, TogglesReportOffBeforeOnAndNeverInsideThemselves) {
    const Node row = Build(R"(Row {
        ToggleGroup { id: tabs }
        TabButton { text: "A"; group: tabs; checked: true } TabButton { text: "B"; group: tabs } Switch { caption: "C" }
    })");
    // The ToggleGroup is not among the children, so Child(0) below is tab A.
    for (const Node& node : row.Children()) {
        Toggle(node).OnChange([node](bool on) {
            Probe::Note(node.Get<std::string>("caption") + (on ? "+" : "-"));
            if (node.Get<std::string>("caption") == "C") Toggle(node).SetOn(false);
        });
    }
    // The first tap gives A- and then B+. The second gives nothing, since a tap does not switch
    // off the chosen tab of a group. Setting A from code gives B- and A+. The handler of C
    // switches C off from inside its own report, which must not add C-, so the log ends with C+.
    pilot.Tap("B");
    pilot.Tap("B");
    Toggle(row.Child(0)).SetOn(true);
    pilot.Tap("C");
    EXPECT_EQ(Probe::TakeLog(), "A- B+ B- A+ C+");
}

TEST_F(TemplateTest, ClipsFollowGameTimeAndSpeedAndRaiseTheirEvents) {
    const Node box = Build(R"(Item {
        id: box
        property alias motion: motion
        Motion {
            id: motion
            initial: "Open"
            Clip {
                name: "Open"; next: "Idle"
                NumberAnimation { target: box; property: "z"; from: 0; to: 100; duration: 1000 }
                ScriptAction { script: motion.raise("OnAnimationEnded") }
            }
            Clip { name: "Idle"; loops: Animation.Infinite; NumberAnimation { target: box; property: "x"; from: 0; to: 100; duration: 1000 } }
        }
    })");
    const Animator animator(box.Get<Node>("motion"));
    animator.OnEvent("OnAnimationEnded", [] { Probe::Note("ended"); });
    // Open takes the first second and raises its event once, then Idle loops each second: 3.25 - 1
    // = 2.25, a quarter into its third round, so x is near 25.
    pilot.Wait(3.25);
    EXPECT_EQ(Probe::TakeLog(), "ended");
    EXPECT_NEAR(box.Get<float>("x"), 25, 4);

    // Switching the node off and on starts the initial clip again, which puts z back to 0.
    box.Reactivate();
    EXPECT_EQ(box.Get<float>("z"), 0);
    // The second argument is where in the clip to start: halfway, so z is 50. With the time scale
    // at 0 it must stay exactly there, although the pilot's wait still goes by.
    animator.Play("Open", 0.5f);
    Time::SetScale(0);
    pilot.Wait(1);
    EXPECT_EQ(box.Get<float>("z"), 50);
    Time::SetScale(1);
    // At double speed 0.3 seconds covers 0.6 of the clip, from 0.5 past its end, so the event is
    // raised. At normal speed it would only reach 0.8.
    animator.SetSpeed(2);
    pilot.Wait(0.3);
    EXPECT_EQ(Probe::TakeLog(), "ended");
}

TEST_F(TemplateTest, QmlAnimationsRunOnTheVirtualClock) {
    const Node box = Build("Item { SequentialAnimation on x { PauseAnimation { duration: 5000 } "
                           "NumberAnimation { to: 100; duration: 10000 } } }");
    pilot.Wait(10);
    // The pause uses up 5 of the 10 seconds, and the other 5 are half of the animation, hence 50.
    // The tolerance of 1 stands for 0.1 seconds.
    EXPECT_NEAR(box.Get<float>("x"), 50, 1);
}

struct PromptList : Component {
    RowList rows{this, "rows"};
};

TEST_F(TemplateTest, AnOutlineAndItsShadowBandTheLettersAsWideAsAsked) {
    // A band of 30 units, and the same band 60 units lower as the shadow.
    const Node label = Build(R"(Overlay {
        Rectangle { anchors.fill: parent; color: "black" }
        Label {
            anchors.centerIn: parent; text: "I"; size: 300; color: "white"; footTint: "white"
            outlineColor: "red"; outline: 0.1; drop: 0.2
            Item { objectName: "middle"; anchors.centerIn: parent }
        }
    })");
    const Vector2 middle = label.Find("middle").Position();
    // A canvas unit right, and one down the screen.
    const float unit = 2 * Camera::orthographicSize / Camera::CanvasSize().y;
    const Vector2 right{unit, 0}, down{0, -unit};
    const auto kindAt = [](Vector2 at) {
        const Color color = Eyes::ColorAt(at);
        // White is tested first because its red is high too, and green sets it apart. Blended edge
        // pixels may match none of the three and give a question mark, so the checks below sample
        // well inside the bands.
        return color.g > 0.8f ? 'w' : color.r > 0.8f ? 'r' : color.r < 0.2f ? 'b' : '?';
    };
    ASSERT_EQ(kindAt(middle), 'w');
    const auto edgeFrom = [&](Vector2 step) {
        Vector2 at = middle;
        // Walks one canvas unit at a time to the first point that is not white. The limit of 300
        // steps ends the walk if there is no edge.
        for (int steps = 0; steps < 300 && kindAt(at) == 'w'; ++steps)
            at = at + step;
        return at;
    };
    // The outline is 300 * 0.1 = 30 wide, so 15 falls in its middle and 45 beyond it. Below the
    // foot the shadow is shifted by 300 * 0.2 = 60 and reaches 90, so 75 is still red and 105 is
    // black again.
    const Vector2 side = edgeFrom(right);
    EXPECT_EQ(kindAt(side + right * 15), 'r');
    EXPECT_EQ(kindAt(side + right * 45), 'b');
    const Vector2 foot = edgeFrom(down);
    EXPECT_EQ(kindAt(foot + down * 15), 'r');
    EXPECT_EQ(kindAt(foot + down * 75), 'r') << "No shadow";
    EXPECT_EQ(kindAt(foot + down * 105), 'b');
}

TEST_F(TemplateTest, AMonospacedDigitStandsInTheMiddleOfItsCell) {
    // A 1 is far narrower than its cell of 2 ems; a gap after it splits a number such as $910.
    const Node root = Build(R"(Overlay {
        Rectangle { anchors.fill: parent; color: "black" }
        Label {
            objectName: "digit"; anchors.centerIn: parent; text: "<mspace=2em>1</mspace>"; size: 200
            color: "white"; footTint: "white"
        }
        Label { objectName: "raised"; text: "<mspace=1em>0<sup>7</sup></mspace>"; size: 200 }
    })");
    const Rect cell = root.Find("digit").WorldBounds();
    const float unit = 2 * Camera::orthographicSize / Camera::CanvasSize().y;
    // Two ems at size 200 are 400 units, whatever the width of the digit itself.
    ASSERT_NEAR(cell.Size().x / unit, 400, 2);
    // A raised digit is spaced by its own ems, so that it stays beside the digit before it.
    EXPECT_NEAR(root.Find("raised").WorldBounds().Size().x / unit, 200 + 200 * 0.6, 3);
    // Collects the white points along a line through the middle of the cell, so the first and last
    // mark the two sides of the stem. The gaps outside them may differ by 50, which is a shift of
    // 25 in a cell of 400.
    std::vector<float> ink;
    for (Vector2 at = {cell.min.x, cell.Center().y}; at.x <= cell.max.x; at.x += unit)
        if (Eyes::ColorAt(at).g > 0.5f) ink.push_back(at.x);
    ASSERT_FALSE(ink.empty());
    // The stem of a 1 may lean a little from its middle, but not by a quarter of its cell.
    EXPECT_NEAR((ink.front() - cell.min.x) / unit, (cell.max.x - ink.back()) / unit, 50);
}

/// Uses the kit's template of that name.
struct Badge : Component {
    Label text{GetNode()};
};

TEST_F(TemplateTest, ALongListBuildsOnlyTheRowsInView) {
    const auto list = Template::FromSource("RowList { id: list; property Item rows: list; width: 500; height: 480 }")
                          .Instantiate<PromptList>({});
    // The callback fills a row when it is built for an index, so the text tells which index a row
    // stands for.
    list->rows.Show<Badge>(500, [](Badge& row, int index) { row.text.SetText(std::to_string(index)); });
    pilot.Frames(2);
    const auto first = list->GetNode().GetComponentInChildren<Badge>();
    EXPECT_EQ(first->text.Text(), "0");

    list->rows.SetVerticalPosition(0);
    pilot.Frames(2);
    // The list now stands at its bottom, so the row for 0 has been destroyed and the weak
    // reference to it is empty.
    EXPECT_FALSE(first);
    EXPECT_THAT(pilot.Texts(), testing::Contains("499"));
    EXPECT_LE(list->GetNode().GetComponentsInChildren<Badge>().size(), 5U);
}

TEST_F(TemplateTest, APreparedCopyIsBuiltBetweenFramesAndTakenWholeByTheNextBuildForItsParent) {
    const Node parent = Build("Item { width: 300; height: 200 }");
    // What its parent was as it was finished tells whether it was built early.
    const Template rows = Template::FromSource(R"(Item {
        property int rows
        property real bornWidth
        readonly property list<Item> made: Array.from(grid.children).filter(child => child instanceof Rectangle)
        property var byIndex: Array.from({length: repeater.count}, (_, index) => repeater.itemAt(index))
        width: parent.width
        Component.onCompleted: bornWidth = parent.width
        Grid {
            id: grid
            Repeater { id: repeater; model: 2000; Rectangle { required property int index; objectName: index } }
        }
    })")
                              .With("rows", 2);
    rows.Prepare(parent);
    EXPECT_TRUE(rows.IsPreparing(parent));
    EXPECT_FALSE(rows.IsPreparing({}));
    pilot.Until("the prepared copy", [&] { return !rows.IsPreparing(parent); });
    // Changed after the copy was finished: bornWidth was assigned once and keeps 300, while width
    // is a binding and must follow to 400.
    parent.Set("width", 400.0f);

    // The second argument leaves the copy inactive, and that must hold for a prepared one too.
    const Node taken = rows.Instantiate(parent, false);
    EXPECT_EQ(taken.Parent(), parent);
    EXPECT_FALSE(taken.ActiveSelf());
    EXPECT_EQ(taken.Get<int>("rows"), 2);
    EXPECT_EQ(taken.Get<float>("bornWidth"), 300);
    EXPECT_EQ(taken.Get<float>("width"), 400);
    // Its rows are in order, for the layout and for what is bound to them.
    const std::vector<Node> made = taken.Get<std::vector<Node>>("made");
    ASSERT_EQ(made.size(), 2000U);
    const std::vector<Node> byIndex = taken.Get<std::vector<Node>>("byIndex");
    ASSERT_EQ(byIndex.size(), 2000U);
    for (size_t index = 0; index < made.size(); ++index) {
        ASSERT_EQ(made[index].Name(), std::to_string(index));
        ASSERT_EQ(made[index], taken.Children().at(0).Children().at(index));
        ASSERT_EQ(byIndex[index], made[index]) << "A list of a repeater's rows by index misses those made later.";
    }

    // Wanted before it is done, it is finished at once; the same template with other values is not it.
    rows.Prepare(parent);
    // A copy with rows 5 must not use up the one being prepared with rows 2, which is why rows is
    // still preparing afterwards.
    const Node other = rows.With("rows", 5).Instantiate(parent);
    EXPECT_EQ(other.Get<float>("bornWidth"), 400);
    EXPECT_TRUE(rows.IsPreparing(parent));
    const Node atOnce = rows.Instantiate(parent);
    EXPECT_TRUE(atOnce.ActiveSelf());
    EXPECT_EQ(atOnce.Get<int>("rows"), 2);
    EXPECT_EQ(atOnce.Get<std::vector<Node>>("made").size(), 2000U);
    EXPECT_FALSE(rows.IsPreparing(parent));
    // One that nobody takes goes with the app.
    rows.Prepare(parent);

    // Copies for any parent go to those that ask first, as many as were asked for.
    const Template filling = Template::FromSource(
        "Item { property real bornWidth: -1; anchors.fill: parent; Component.onCompleted: bornWidth = parent.width }");
    filling.PrepareCopies(2);
    // Asking for two twice still makes two in all, as the third Instantiate shows.
    filling.PrepareCopies(2);
    EXPECT_TRUE(filling.IsPreparing());
    pilot.Until("the copies", [&] { return !filling.IsPreparing(); });
    const Node narrow = Build("Item { width: 200; height: 100 }");
    const Node first = filling.Instantiate(parent), second = filling.Instantiate(narrow);
    const Node third = filling.Instantiate(narrow);
    // A prepared copy is completed before it has a parent and so records 0, while one built on the
    // spot records the width of its parent, 200. The anchors give the prepared ones their real
    // width once they are taken.
    EXPECT_EQ(first.Get<float>("bornWidth"), 0);
    EXPECT_EQ(second.Get<float>("bornWidth"), 0);
    EXPECT_EQ(third.Get<float>("bornWidth"), 200) << "Only two were asked for.";
    EXPECT_EQ(first.Get<float>("width"), 400);
    EXPECT_EQ(second.Get<float>("width"), 200);
}

TEST(RichText, ParsesOurTagsAndShowsAllElse) {
    const auto runs = RichText::Parse(R"(a<size=60><color="red">b</size>c</color><sprite name="Coin">)");
    // The runs are a, then b with size 60 and red, then c with red alone, then the sprite. Closing
    // size ends it although color was opened later, and a size of 0 means that none is set.
    ASSERT_EQ(runs.size(), 4U);
    EXPECT_EQ(std::tuple(runs[1].style.size, runs[2].style.size, runs[3].sprite), std::tuple(60, 0, "Coin"));
    EXPECT_TRUE(runs[2].style.color && !runs[3].style.color);

    for (const char* foreign : {R"(<img src="http://x">)", "1 < 2 > 0", "<size=big>", "<<b>", "<"})
        EXPECT_EQ(RichText::Readable(foreign), foreign);
    EXPECT_EQ(RichText::Readable("<u>" + RichText::Escape("<size=900>x") + "</u>"), "<size=900>x");
}

TEST(RichText, TheLatestOpenTagOfEachNameDecides) {
    // Around a the 50% scale and the size 60 both hold, and blue hides red. Closing size removes
    // 60 and leaves the scale, closing color brings red back, and b is still underlined until the
    // last tag before c.
    const auto runs = RichText::Parse("<size=50%><u><size=60><color=red><color=blue>a</size></color>b</u>c");
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(std::tuple(runs[0].style.scale, runs[0].style.size, runs[0].style.underline), std::tuple(0.5F, 60, true));
    EXPECT_EQ(std::tuple(runs[1].style.scale, runs[1].style.size, runs[1].style.underline), std::tuple(0.5F, 0, true));
    EXPECT_EQ(runs[0].style.color, Color::Parse("#4db5ff"));
    EXPECT_EQ(runs[1].style.color, Color::Parse("#ff4d4d"));
    EXPECT_FALSE(runs[2].style.underline);
}

TEST(RichText, LongTextFromOutsideReadsInLinearTime) {
    const auto repeat = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    // These are shapes that punish a parser which goes back over the text: tags never closed, tags
    // deeply nested, and lone brackets. Searching to the end from each of 100,000 brackets in the
    // last one would read about 5 billion characters.
    const std::pair<std::string, std::string> cases[] = {
        {repeat("<u>x", 50'000), repeat("x", 50'000)},
        {repeat("<color=red>", 20'000) + repeat("x</color>", 20'000), repeat("x", 20'000)},
        {repeat("a<", 100'000), repeat("a<", 100'000)},
        {repeat("<", 100'000) + ">", repeat("<", 100'000) + ">"},
    };
    for (const auto& [markup, readable] : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(RichText::Readable(markup), readable) << markup.substr(0, 24);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << markup.substr(0, 24);
    }
}

} // namespace
