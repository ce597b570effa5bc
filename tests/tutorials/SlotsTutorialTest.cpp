/*
 * Drives the app through the slots tutorial as a new player and checks which machine it points at,
 * and what becomes of the tutorial when that machine is missing, still to come or fails to open.
 * The fixture's OpenSlotsTab stages a remote chapter, launches, opens the slots tab and waits for
 * the overlay. Two tests take those steps themselves, because they need the running app before
 * they open the tab. The tests then read button state, done flags in Preferences and logged
 * events.
 */
#include "lobby/machines/ThemeButton.h"
#include "lobby/main/MainLobbyOverlay.h"
#include "platform/Preferences.h"
#include "sandbox/Sandbox.h"
#include "slots/engine/catalogue/SlotsDataManager.h"
#include "slots/view/hud/SlotsHUD.h"
#include "tests/support/AppTest.h"
#include "tutorials/SlotsTutorialOverlay.h"

namespace {

class SlotsTutorialTest : public AppTest {
protected:
    SlotsTutorialTest() : AppTest({.player = "new"}) {}

    // The lobby's own tutorial is marked done before the launch, so that its overlay does not meet
    // the tap on SLOTS. The last half second lets the overlay settle before a test looks at the
    // buttons.
    void OpenSlotsTab(int remoteChapter = SlotsTutorialOverlay::defaultChapter) {
        Preferences::SetInt("mainlobby_tutorial", 1);
        pilot.Stage({{"marketing", {{"settings", {{"SlotsFTUETutorialChapter", remoteChapter}}}}}});
        pilot.LaunchAndLoad();
        pilot.Tap("SLOTS");
        pilot.Until("SlotsTutorialOverlay");
        pilot.Wait(0.5);
    }
    static Node ButtonOf(Theme theme) { return MainLobbyOverlay::Instance()->GetThemeButton(theme.Value())->GetNode(); }
    static bool IsDone(const char* flag) { return Preferences::GetInt(flag) == 1; }
    // Counts the lines that contain the text anywhere, so a longer event name that includes it
    // counts too.
    ptrdiff_t Count(const std::string& event) const {
        return std::ranges::count_if(pilot.Events(),
                                     [&](const std::string& line) { return line.find(event) != std::string::npos; });
    }
};

TEST_F(SlotsTutorialTest, AChapterThatNamesNoMachineToTapFallsBackOnSushiRoll) {
    OpenSlotsTab(99);
    EXPECT_TRUE(ButtonOf(Theme::SushiRoll).IsLifted());
}

TEST_F(SlotsTutorialTest, AMachineThatIsComingSoonIsNoTargetEither) {
    OpenSlotsTab(Theme::Zeus.Value());
    ASSERT_FALSE(ButtonOf(Theme::Zeus).Interactable());
    EXPECT_FALSE(ButtonOf(Theme::Zeus).IsLifted());
    EXPECT_TRUE(ButtonOf(Theme::SushiRoll).IsLifted());
}

TEST_F(SlotsTutorialTest, TheLiftedMachineIsScrolledIntoView) {
    Preferences::SetInt("mainlobby_tutorial", 1);
    // The launch comes before the staging here, since the chapter to stage is worked out from the
    // loaded slots data.
    pilot.LaunchAndLoad();
    // The grid runs by unlock level, so the last to unlock is far out of view.
    const auto unlock = [](Theme theme) {
        const auto* slot = SlotsDataManager::Instance()->GetSlotFromTheme(theme);
        // A theme with no slot or no level counts as 0, so it cannot beat a machine with a
        // positive unlock level.
        return slot ? slot->UnlockLevel(0).value_or(0) : 0;
    };
    std::vector<Theme> open;
    // The machine of chapter 31 is yet to come.
    std::ranges::copy_if(Theme::List(), std::back_inserter(open), [](Theme theme) { return theme.Chapter() < 31; });
    const Theme last = std::ranges::max(open, {}, unlock);
    pilot.Stage({{"marketing", {{"settings", {{"SlotsFTUETutorialChapter", last.Value()}}}}}});
    pilot.Tap("SLOTS");
    pilot.Until("SlotsTutorialOverlay");
    pilot.Wait(0.5);
    ASSERT_TRUE(ButtonOf(last).IsLifted());
    const Rect button = ButtonOf(last).WorldBounds();
    const Rect screen = MainLobbyOverlay::Instance()->GetNode().WorldBounds();
    // Only the centre is checked, and only across, so a button cut by the screen's edge still
    // passes.
    EXPECT_GT(button.Center().x, screen.min.x);
    EXPECT_LT(button.Center().x, screen.max.x);
    pilot.Tap(last.DisplayName());
    pilot.Until("Before we begin");
}

TEST_F(SlotsTutorialTest, WithNoMachineToTapATapEndsTheFirstPart) {
    Preferences::SetInt("mainlobby_tutorial", 1);
    pilot.LaunchAndLoad();
    // Hides the machine that the tutorial falls back on. Chapter 99 names none either, so nothing
    // is left to lift and the dialog button must move the player on.
    ButtonOf(Theme::SushiRoll).SetActive(false);
    pilot.Stage(R"({"marketing": {"settings": {"SlotsFTUETutorialChapter": 99}}})");
    pilot.Tap("SLOTS");
    pilot.Until("SlotsTutorialOverlay");
    pilot.Wait(0.5);
    pilot.Tap("TutorialDialogDisplay.dialogButton");
    pilot.UntilGone("SlotsTutorialOverlay");
    EXPECT_TRUE(IsDone("slots_tutorial_p1"));
    EXPECT_FALSE(SlotsHUD::IsShown());
}

TEST_F(SlotsTutorialTest, AMachineThatCannotOpenLetsThePlayerGoAndTheNextOneExplainsItself) {
    OpenSlotsTab(Theme::Fairy.Value());
    // Staged once the tab is open, so the launch and the lobby's loading are untouched by the
    // dropped requests.
    pilot.Stage(R"({"sandbox": {"fault": {"route": "android/level11", "drop": true, "times": 20}}})");
    pilot.Tap("Fairy Magic");
    pilot.UntilGone("SlotsTutorialOverlay");
    EXPECT_TRUE(IsDone("slots_tutorial_p1"));
    EXPECT_FALSE(IsDone("slots_tutorial_p2"));
    EXPECT_FALSE(SlotsHUD::IsShown());
    EXPECT_EQ(Count("slots.start_tutorial"), 1);

    pilot.Stage(R"({"sandbox": {"fault": []}})");
    pilot.Wait(1);
    // Closes OK boxes until none is found, since one left open could take the tap meant for the
    // next machine.
    while (pilot.TryTap("OK"))
        pilot.Wait(0.5);
    pilot.Tap("Sushi Roll");
    pilot.Tap("STANDARD");
    pilot.Until("Before we begin");
    EXPECT_EQ(Count("slots.start_tutorial"), 1) << "The second part alone has no start.";
    EXPECT_TRUE(pilot.Sees("SlotsHUD"));
}

} // namespace
