/*
 * Follows a player on a new device through the home tutorial, from a level-up on a slots machine
 * to the first submitted room and back to the machine. Dialog steps are passed with Continue,
 * while other steps wait for a tap on the control they point at, so the test has to keep the
 * tutorial's order. On the way it compares the player's coins with the backend's and the submitted
 * room with the expected pieces. Two shorter tests check when the tutorial counts as done and that
 * its steps have text.
 */
#include "meta/home/DesignHomeManager.h"
#include "meta/home/DesignHomeOverlay.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/players/Levels.h"
#include "shell/support/Profile.h"
#include "slots/engine/SlotsGameController.h"
#include "tests/tutorials/NewDeviceTest.h"
#include "tools/pilot/SlotsPlay.h"
#include "tutorials/DesignHomeTutorialOverlay.h"

namespace {

using testing::ElementsAreArray;

// The event under which the tutorial reports its progress; Steps collects the step numbers sent
// with it.
constexpr auto track = "brivanacasino.tutorial.track_tutorial";

class HomeTutorialJourney : public NewDeviceTest {
protected:
    // The half second comes before the tap, so the dialog of the new step has time to take over
    // from the last one.
    void Continue() {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }
    static Weak<SlotsGameController> Machine() { return SlotsGameController::Instance(); }
};

TEST_F(HomeTutorialJourney, EitherThePlayersRecordOrTheDeviceCountsAsDone) {
    // Marks the other tutorials as done, so this is the one left to start.
    MarkDoneBut({"designhome_tutorial"});
    pilot.LaunchAndLoad();
    // Either mark is enough: the record alone and the device alone both give true, and false needs
    // both unset.
    for (const auto& [record, device, done] : {std::tuple{false, 0, false}, {false, 1, true}, {true, 0, true}}) {
        PlayerDataManager::Instance()->SetMansionTutorialDone(record);
        Preferences::SetInt("designhome_tutorial", device);
        EXPECT_EQ(DesignHomeTutorialOverlay::HasCompletedTutorial(), done) << record << " " << device;
    }
}

TEST(HomeTutorialTexts, EveryStepHasItsWords) {
    // Walks up to stepCount, so a step added without words is caught here.
    for (int step = 0; step < DesignHomeTutorialOverlay::stepCount; ++step)
        EXPECT_FALSE(DesignHomeTutorialOverlay::StepText(step).empty()) << step;
}

TEST_F(HomeTutorialJourney, AMysteryGiftLeadsThroughTheFirstRoomAndBackToASpinningMachine) {
    MarkDoneBut({"designhome_tutorial"});
    // One point of experience short of leaving level 4, so play on the machine soon brings the
    // level-up that leads to the gift.
    pilot.Stage({{"sandbox", {{"player", {{"level", 4}, {"exp", sandbox::ExperienceToLeave(4) - 1}}}}}});
    // Switches off the doubling prompt, which would otherwise stand between the level-up and the
    // gift.
    pilot.Stage(R"({"marketing": {"settings": {"LevelUpDoublePromptEnable": "false"}}})");
    pilot.LaunchAndLoad();
    ASSERT_FALSE(DesignHomeTutorialOverlay::HasCompletedTutorial());
    SlotsPlay::Enter(pilot, Theme::SushiRoll);
    SlotsPlay::LevelUpToMysteryGift(pilot);
    pilot.Tap("GachaOverlay.collectButton");

    pilot.Until("DesignHomeTutorialOverlay");
    // The machine has to stay paused while the home covers it; the end of the test checks that
    // this is lifted again.
    EXPECT_TRUE(Machine()->IsInBonusOverlay()) << "the machine waits underneath";
    pilot.Until(DesignHomeTutorialOverlay::StepText(0));
    Continue();
    pilot.Until("DesignHomeOverlay");
    pilot.UntilGone("LoadingIndicatorOverlay");
    // Passes step 1, whose words are not checked, once the home has finished loading.
    Continue();
    pilot.Until(DesignHomeTutorialOverlay::StepText(2));
    Continue();
    pilot.Until(DesignHomeTutorialOverlay::StepText(3));
    // This step offers no Continue, so DECORATE is the way forward.
    EXPECT_FALSE(pilot.TryTap("Continue"));
    pilot.Tap("DECORATE");
    pilot.Until(DesignHomeTutorialOverlay::StepText(4));
    EXPECT_EQ(DesignHomeOverlay::Exist()->Furnitures().at(FurnitureClass::Chair)->IsActive(), true)
        << "the starter room is back after decorate mode emptied it";
    pilot.Tap("Sofa");
    pilot.Until(DesignHomeTutorialOverlay::StepText(5));
    pilot.Tap(DesignHomeManager::Instance()->GetFurnitureFullName(FurnitureType::Modern, FurnitureClass::Sofa));
    pilot.Until(DesignHomeTutorialOverlay::StepText(6));
    // Both balances are read just before submitting, so the differences below contain the room's
    // reward alone.
    const uint64_t coins = PlayerDataManager::Instance()->Coins();
    const int64_t backendCoins = pilot.Backend().CurrentPlayer().coins;
    pilot.Tap("SUBMIT");
    pilot.Until(DesignHomeTutorialOverlay::StepText(7));
    pilot.UntilGone("LoadingIndicatorOverlay");
    // The first update sent is the tutorial's room; at(0) fails the test if there was none.
    const auto room = FromJson<std::map<std::string, std::string>>(
        pilot.Backend().Sent("player/update/").at(0).body["furnitureHistory"]);
    EXPECT_EQ(room, (std::map<std::string, std::string>{
                        {"Carpet", "Designer"}, {"Table", "Modern"}, {"Chair", "Modern"}, {"Sofa", "Modern"}}));
    // Credited at once, without the reward screen.
    EXPECT_FALSE(pilot.Sees("Tap to continue"));
    EXPECT_GT(pilot.Backend().CurrentPlayer().coins, backendCoins);
    // Compares the gains and not the totals, so client and backend must have credited the same
    // amount.
    EXPECT_EQ(PlayerDataManager::Instance()->Coins() - coins, pilot.Backend().CurrentPlayer().coins - backendCoins);
    // Steps 7, 8 and 9 are plain dialogs, passed one after another.
    for (int screen = 7; screen < 10; ++screen)
        Continue();
    pilot.Until("Good Luck!");
    pilot.Tap("OK");

    pilot.UntilGone("DesignHomeOverlay");
    pilot.UntilGone("DesignHomeTutorialOverlay");
    EXPECT_TRUE(DesignHomeTutorialOverlay::HasCompletedTutorial());
    EXPECT_EQ(Preferences::GetInt("designhome_tutorial"), 1);
    // Eleven reports, in order and without repeats, cover the tutorial from its start to its end.
    EXPECT_THAT(Steps(track), ElementsAreArray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Slots);
    EXPECT_FALSE(Machine()->IsInBonusOverlay());
    // Counted before the spin, because the play that led to the gift has already sent requests of
    // its own. One more afterwards shows that the machine is working again.
    const size_t spins = pilot.Backend().Sent("POST slots/").size();
    SlotsPlay::Spin(pilot, "lose");
    SlotsPlay::Finish(pilot);
    EXPECT_EQ(pilot.Backend().Sent("POST slots/").size(), spins + 1);
}

} // namespace
