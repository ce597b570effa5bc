/*
 * Runs small visual effects for a set time and checks the rotation, alpha, position or fill they
 * leave behind. Build() creates an effect from a piece of QML, whose properties are the effect's
 * settings, and stores its node for the expectations. Each call replaces that node, so after
 * several builds the checks look at the latest one. Time passes only through the pilot, and
 * tolerances allow for the length of a frame.
 */
#include "shell/effects/UI_Rotate_Z.h"
#include "shell/effects/legacy/AnimatorEffects.h"
#include "shell/effects/legacy/Bell.h"
#include "shell/effects/legacy/Lights.h"
#include "shell/effects/legacy/Movers.h"
#include "shell/effects/legacy/SceneMarkers.h"
#include "tests/support/AppTest.h"

namespace {

class EffectsTest : public AppTest {
protected:
    template <class T>
    Weak<T> Build(const std::string& qml) {
        const auto effect = Template::FromSource(qml).Instantiate<T>({});
        node = effect->GetNode();
        return effect;
    }

    // Node of the effect built last. Earlier effects are reached through the pointer that Build()
    // returned.
    Node node;
};

TEST_F(EffectsTest, ARotorTurnsUntilItIsPaused) {
    const auto rotor = Build<UI_Rotate_Z>("Item { property real speed: 90 }");
    // At 90 degrees a second this turns it by 90. The second after Pause() must add nothing.
    pilot.Wait(1);
    rotor->Pause();
    pilot.Wait(1);
    EXPECT_NEAR(node.Rotation(), 90, 2);
}

TEST_F(EffectsTest, LightsFlashInTurnAndGoOutWithTheirGroup) {
    Build<LightsGroupScript>("Item { property bool startOnEnable: true; property real delayToNextLight: 1; "
                             "property var lights: [a, b]; Item { id: a } Item { id: b } }");
    pilot.Wait(1.5);
    EXPECT_NEAR(node.Child(0).Alpha(), 0, 0.1);
    EXPECT_NEAR(node.Child(1).Alpha(), 1, 0.1);
    // Switching the group off darkens its lights at once, without waiting for a frame.
    node.SetActive(false);
    EXPECT_EQ(node.Child(1).Alpha(), 0);
    // A group that has no lights must start without failing.
    Build<LightsGroupScript>("Item { property bool startOnEnable: true }");
}

TEST_F(EffectsTest, MoversFollowTheirCourse) {
    const Node a = Node::Create("A"), b = Node::Create("B");
    b.SetPosition({4, 0});
    const auto animator =
        Template::FromSource("Item { property Item locatorA; property Item locatorB; property real speed: 2 }")
            .With("locatorA", a)
            .With("locatorB", b)
            .Instantiate<UIPositionAnimator>({});
    pilot.Wait(0.27);
    EXPECT_NEAR(animator->GetNode().Position().x, 2, 0.3);
    EXPECT_NEAR(animator->GetNode().Alpha(), 1, 0.05);

    Build<PathMoveObject>("Polyline { points: [Qt.point(10, -20), Qt.point(50, 0), Qt.point(90, 0)]; "
                          "property real m_time: 1; property Item m_objectToMove: dot; Item { id: dot } }")
        ->Move();
    pilot.Frames(1);
    // The object starts at the last point, x = 90, and travels back to the first.
    EXPECT_GT(node.Child(0).LocalPosition().x, 80);
    pilot.Wait(1);
    // The y of the first point changes sign, because y points down in QML and up in node
    // positions.
    EXPECT_EQ(node.Child(0).LocalPosition(), (Vector2{10, 20}));
    EXPECT_NEAR(Build<CameraResizer>("Item {}")->OrthographicSize(), 576, 0.01);
}

TEST_F(EffectsTest, AFillFollowsItsSegmentEvenWhenThatHasNoLength) {
    // The fill is the image's place within the segment: (0.6 - 0.5) / (0.9 - 0.5) = 0.25. With
    // both ends at 0.5 that would divide by zero, and a full picture is expected instead.
    for (const auto& [end, expected] : {std::pair("0.9", 0.25f), {"0.5", 1.0f}}) {
        Build<UI_FollowFillAmount>(std::string("Picture { property Item image: Picture { fill: 0.6 } "
                                               "property real startClamp: 0.5; property real endClamp: ") +
                                   end + " }");
        pilot.Frames(1);
        EXPECT_NEAR(Image(node).Fill(), expected, 0.001);
    }
}

TEST_F(EffectsTest, TheBellPaysByThirds) {
    const auto bell = Build<Bell>("Item { property Item indicator: Picture { fill: 0.8 } "
                                  "property Item effect: Pressable {} property Item m_adBtn: Pressable {} }");
    bell->CheckBell();
    EXPECT_EQ(bell->GetCollisionCount(), 20);
    // Collecting empties the bell, so a second call pays nothing.
    EXPECT_EQ(bell->GetCollisionCount(), 0);
    EXPECT_FALSE(node.Get<Node>("effect").Interactable());
}

TEST_F(EffectsTest, AnimatorEffectsDriveTheirMotion) {
    // One item serves all the effects below, so it offers its Motion under both names they look
    // up. The "Halt" clip raises the event that DisableAnimator reacts to.
    const std::string box = R"(Item {
        id: box
        property alias m_animator: motion; property alias animator: motion
        property Item bar: Item { property real value: 0.4 }
        property real m_max: 1; property string m_triggerName: "sampleanim"
        property int entries: 0
        property var poolObj: []; property var _particleSystem: []
        Motion {
            id: motion; onEntered: box.entries++
            Clip { name: "sampleanim"; NumberAnimation { target: box; property: "z"; from: 0; to: 100; duration: 1000 } }
            Clip { name: "Halt"; ScriptAction { script: motion.raise("DisableAnimatorEvent") } }
        }
    })";
    Build<SampleAnim>(box)->Animate();
    pilot.Wait(1);
    // The clip would take z to 100 in this second, but it stops at the bar's share: 0.4 of a
    // maximum of 1 gives 40.
    EXPECT_EQ(node.Get<float>("z"), 40);

    Build<AnimationDelay>(box);
    pilot.Wait(10);
    EXPECT_THAT(node.Get<int>("entries"), testing::AllOf(testing::Ge(4), testing::Le(10))) << "Every 1 to 3 seconds.";

    Build<DisableAnimator>(box);
    const Animator motion(node.Get<Node>("animator"));
    motion.AddComponent<RandomizeAnimationCycleOffset>();
    motion.Play("sampleanim");
    // No frame has passed since Play(), so a value above 0 comes from the random starting offset.
    EXPECT_GT(node.Get<float>("z"), 0);
    motion.Play("Halt");
    pilot.Frames(1);
    EXPECT_TRUE(motion.Get<bool>("paused"));

    // The lists are empty, so index 0 does not exist. The test passes if both calls return without
    // failing.
    Build<TapParticlePool>(box)->PlayParticle();
    Build<ParticleSystemsTrigger>(box)->ParticleSystem_Play(0);
}

TEST_F(EffectsTest, TimedMarkersShowAndHide) {
    const auto coin = Build<CoinFx>("Item { visible: false }");
    const auto zone = Build<TapZoneViewer>("Item { property Item render: mark; Item { id: mark; visible: false } }");
    coin->MoveAnimation();
    pilot.Wait(0.5);
    EXPECT_TRUE(coin->IsActive());
    pilot.Wait(1);
    // The node belongs to the zone, which was built after the coin.
    EXPECT_TRUE(!coin->IsActive() && node.Child(0).ActiveSelf());
    zone->SetTouch(false);
    pilot.Wait(1.2);
    EXPECT_FALSE(node.Child(0).ActiveSelf());
}

TEST_F(EffectsTest, MarkedObjectsOutliveASceneLoadOnce) {
    Scenes::Register("Room", [](const Node& root) { Node::Create("Kept", root).AddComponent<DontDestroy>(); });
    Scenes::Load("Room");
    pilot.Frames(2);
    const auto first = DontDestroy::instance;
    Build<AppMenu>("Item {}");
    Build<InfoViewPanel>("Item {}")->SetActive(false);
    Scenes::Load("Room");
    pilot.Frames(2);
    EXPECT_TRUE(first && AppMenu::instance && !InfoViewPanel::g_fShow);
    // The first object has left its scene's root, and the copy made by the second load is gone, so
    // the new root is empty.
    EXPECT_EQ(Scenes::ActiveRoot().ChildCount(), 0);
}

} // namespace
