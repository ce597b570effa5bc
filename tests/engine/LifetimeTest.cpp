/*
 * Fixes how long things live in the engine and in what order they end: component hooks, routines,
 * delayed calls, tweens, pool work and scene reloads. Most tests drive frames through the pilot
 * and compare the words noted in the Probe log, which TakeLog returns and empties. The order of
 * the words proves the order of events, and an empty log that nothing was noted. The frame counts
 * rest on 60 frames to a second.
 */
#include "engine/Tween.h"
#include "engine/Widgets.h"
#include "engine/world/Clock.h"
#include "engine/world/Scenes.h"
#include "engine/world/Time.h"
#include "tests/engine/Probe.h"
#include "tests/support/AppTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LifetimeTest : public AppTest {
protected:
    Weak<Probe> probe = Probe::Create();
};

// Leaves a trace of how it ended: "word ~word" means that the wait ran out, "~word" alone that the
// routine was cut short while waiting. The word is taken by value, so it outlives the caller's
// expression.
Routine NoteAfter(Wait wait, std::string word) {
    const ScopeExit unwound([word] { Probe::Note("~" + word); });
    co_await wait;
    Probe::Note(word);
}

TEST_F(LifetimeTest, HooksFollowAncestorsAndStartRunsOnce) {
    const Node parent = Node::Create("Parent");
    parent.SetActive(false);
    const auto child = Probe::Create(parent);
    child->notesHooks = true;
    pilot.Frames(1);
    EXPECT_EQ(Probe::TakeLog(), "");

    parent.SetActive(true);
    // The enable hook runs inside SetActive, while start waits for a frame. Reactivate below adds
    // disable and enable but no second start.
    EXPECT_EQ(Probe::TakeLog(), "enable");
    pilot.Frames(2);
    parent.Reactivate();
    pilot.Frames(1);
    EXPECT_EQ(Probe::TakeLog(), "start disable enable");

    child->GetNode().Destroy();
    // Destroy takes the node from its parent at once, but the component lives until the frame has
    // run.
    EXPECT_TRUE(child);
    EXPECT_EQ(parent.ChildCount(), 0);
    pilot.Frames(1);
    EXPECT_FALSE(child);
    EXPECT_EQ(Probe::TakeLog(), "disable destroy");
}

TEST_F(LifetimeTest, WaitsEndInTheirOwnPhaseAndOnTheirOwnClock) {
    // Game time stands still at scale 0, so Seconds(1) cannot end, while Seconds(0) and the real
    // clock still can.
    Time::SetScale(0);
    probe->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    probe->StartRoutine(NoteAfter(Seconds(0), "zero"));
    probe->StartRoutine(NoteAfter(Seconds(1), "game"));
    probe->StartRoutine(NoteAfter(RealSeconds(1), "real"));
    pilot.Frames(1);
    EXPECT_EQ(Probe::TakeLog(), "zero ~zero end ~end");
    // This makes 59 frames; the 60th completes the real second.
    pilot.Frames(58);
    EXPECT_EQ(Probe::TakeLog(), "");
    pilot.Frames(1);
    EXPECT_EQ(Probe::TakeLog(), "real ~real");
    Time::SetScale(2);
    // At scale 2, 30 frames are half a real second but a whole game second.
    pilot.Frames(30);
    EXPECT_EQ(Probe::TakeLog(), "game ~game");
}

TEST_F(LifetimeTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    // A 40-character string does not fit the usual in-place storage of std::string, so its use
    // after the stop depends on the closure still being alive.
    const RoutineHandle handle = probe->StartRoutine([this, word = std::string(40, 'w')]() -> Routine {
        co_await NextFrame();
        probe->StopAllRoutines();
        // Started after the stop, this routine is not swept away with the others.
        probe->StartRoutine(NoteAfter(NextFrame(), "successor"));
        Probe::Note(word.substr(0, 1));
        // The nested routine gets as far as its scope guard and is then unwound, which leaves
        // "~never" without "never".
        co_await NoteAfter(NextFrame(), "never");
    });
    pilot.Frames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Probe::TakeLog(), "w ~never successor ~successor");
}

TEST_F(LifetimeTest, HidingOrDestroyingTheOwnerEndsNestedRoutinesMidWait) {
    const auto nesting = []() -> Routine {
        co_await NoteAfter(Seconds(1), "inner");
        Probe::Note("outer");
    };
    probe->StartRoutine(nesting);
    // Hiding ends the routine for good: showing the probe again does not resume it, so "outer" is
    // missing from the log.
    probe->GetNode().Reactivate();
    EXPECT_EQ(Probe::TakeLog(), "~inner");

    const RoutineHandle doomed = probe->StartRoutine(nesting);
    Probe::Create()->StartRoutine([doomed]() -> Routine {
        // The waiter belongs to another probe and goes on once the routine it awaits has ended,
        // even though that one was cut short.
        co_await doomed;
        Probe::Note("waiter");
    });
    probe->StartRoutine([this]() -> Routine {
        co_await Seconds(0.5);
        // The routine destroys its own owner here and still runs on to its end, so "destroyer"
        // comes before "waiter".
        probe->GetNode().DestroyNow();
        Probe::Note("destroyer");
    });
    pilot.Wait(2);
    EXPECT_EQ(Probe::TakeLog(), "~inner destroyer waiter");
}

TEST_F(LifetimeTest, AnExceptionEndsOnlyItsOwnRoutine) {
    probe->StartRoutine([]() -> Routine {
        co_await Routine::From([]() -> Routine {
            // Using an empty Weak throws; the inner routine ends with a recorded fault, and the
            // one awaiting it carries on.
            Weak<Probe>()->SetActive(true);
            co_return;
        });
        Probe::Note("carried on");
    });
    EXPECT_EQ(Probe::TakeLog(), "carried on");
    EXPECT_THAT(Diagnostics::TakeFaults(), ElementsAre(HasSubstr("The Probe is gone")));
}

TEST_F(LifetimeTest, PoolWorkComesBackOnTheMainThread) {
    probe->StartRoutine([]() -> Routine {
        const auto worker = co_await OnPool([] { return std::this_thread::get_id(); });
        Probe::Note(worker == std::this_thread::get_id() ? "same" : "other");
    });
    pilot.Frames(1);
    EXPECT_EQ(Probe::TakeLog(), "other");
}

TEST_F(LifetimeTest, NothingCallsBackIntoAnOwnerThatIsGone) {
    Probe* raw = probe.Get();
    // The raw pointer would dangle if this ran after the probe is gone, so the guard, the delayed
    // call and the tween must each drop it.
    const auto touch = [raw] { raw->notesHooks = true, Probe::Note("touched"); };
    const Action guarded = probe->Guard(touch);
    probe->Invoke("touch", 1, touch);
    Tween::Fade(raw, Node::Create("Other"), 0, {.onComplete = touch});

    probe->GetNode().Destroy();
    pilot.Wait(2);
    guarded();
    EXPECT_EQ(Probe::TakeLog(), "");
}

TEST_F(LifetimeTest, DelayedCallsSurviveHidingAndCanCancelThemselves) {
    int ticks = 0;
    probe->InvokeRepeating("tick", 0, 1, [&] {
        if (++ticks == 3) probe->CancelInvoke("tick");
    });
    probe->Invoke("other", 4, [] { Probe::Note("other"); });
    probe->SetActive(false);
    // Ticks fall at 0 and 1 second, hence two by now; the third, at 2 seconds, cancels the rest
    // from inside its own call.
    pilot.Wait(1.5);
    EXPECT_EQ(ticks, 2);
    pilot.Wait(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Probe::TakeLog(), "other");
}

TEST_F(LifetimeTest, TweensTakeTheirStartLateGoBySpeedAndAddUp) {
    const Node node = Node::Create("Mover");
    Tween::MoveLocal(probe.Get(), node, {300, 0}, {.speed = 100, .delay = 1, .ease = Ease::Linear});
    Tween::RotateBy(probe.Get(), node, -1800, {});
    Tween::RotateBy(probe.Get(), node, -30, {.time = 2});
    Tween::Value(probe.Get(), 0, 7, {.time = 0}, [](float value) { Probe::Note(std::to_string(int(value))); });
    pilot.Wait(0.5);
    // The move begins after its delay of 1 second and takes its start then: from 100, at 100 a
    // second, it stands at 200 after 2 seconds.
    node.SetLocalPosition({100, 0});
    pilot.Wait(1.5);
    EXPECT_NEAR(node.LocalPosition().x, 200, 0.01);
    // Both turns count in full, -1800 and -30, and the angle is not wrapped.
    EXPECT_NEAR(node.Rotation(), -1830, 0.01);
    EXPECT_EQ(Probe::TakeLog(), "7");
}

TEST_F(LifetimeTest, AButtonHandlerCanReloadItsOwnSceneAndCarryOn) {
    Weak<Probe> inScene;
    Scenes::Register("Room", [&](const Node& root) {
        const Button button(Template::FromSource("PushButton { text: 'RELOAD' }").Instantiate(root));
        inScene = button.AddComponent<Probe>();
        // Set after the component was added, so the log shows a start for the new scene but no
        // enable.
        inScene->notesHooks = true;
        button.OnClick([owner = inScene] {
            // The old scene outlives its own handler: "alive" is noted before its disable and
            // destroy.
            Scenes::Load("Room");
            Probe::Note(owner->IsActive() ? "alive" : "hidden");
        });
    });
    Scenes::Load("Room");
    pilot.Frames(1);
    const auto first = inScene;
    Probe::TakeLog();

    pilot.Tap("RELOAD");
    EXPECT_EQ(Probe::TakeLog(), "alive disable destroy start");
    EXPECT_FALSE(first);
    EXPECT_TRUE(probe) << "It was made before any scene, so it is persistent.";
    pilot.Tap("RELOAD");
}

TEST_F(LifetimeTest, TheClockKnowsDaylightSavingTime) {
    // Eastern clocks jump from 2:00 to 3:00 at 07:00 UTC on this day, so one minute of UTC moves
    // them from 1:59 to 3:00.
    EXPECT_EQ(Clock::ToZone({2027, 3, 14, 6, 59}, Clock::easternZone), DateTime(2027, 3, 14, 1, 59));
    EXPECT_EQ(Clock::ToZone({2027, 3, 14, 7, 0}, Clock::easternZone), DateTime(2027, 3, 14, 3, 0));
    EXPECT_EQ(Clock::ToUtc({2027, 3, 14, 3, 0}), DateTime(2027, 3, 14, 7, 0));
}

} // namespace
