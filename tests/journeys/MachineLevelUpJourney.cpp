/*
 * Plays one losing spin that lifts a staged player over a level threshold, then follows the chain
 * of popups to the newly unlocked machine. The fixture stages the player and loads the app; the
 * test then walks the popups in a fixed order and checks at each stop that no other popup of a
 * known set is on screen. The coins the app holds are compared with the backend's after the chain
 * and again after a second spin.
 */
#include "sandbox/players/Levels.h"
#include "shell/support/Profile.h"
#include "tests/support/SlotMachineTest.h"

namespace {

class MachineLevelUpJourney : public SlotMachineTest {
protected:
    /// One spin away from passing level 20, with its gift, booster and tier, and reaching 21, with its machine.
    void SetUp() override {
        // The level stays at 19 while the experience is one point short of what levels 19 and 20
        // take together, so a single point earned crosses the line.
        const int64_t exp = sandbox::ExperienceToLeave(19) + sandbox::ExperienceToLeave(20) - 1;
        Stage(fmt::format(R"({{"player": {{"level": 19, "exp": {}, "coins": 5000000}}}})", exp));
        pilot.LaunchAndLoad();
    }

    void ExpectAlone(const std::string& popup) {
        pilot.Until(popup);
        // The pause gives a popup that opens too early time to appear before the check.
        pilot.Wait(3);
        for (const std::string other : {"MysteryGiftUnlockPopupOverlay", "SpecialOfferOverlay",
                                        "PlayerTierUpPopupOverlay", "ThemePopupOverlay", "PostGameTutorialOverlay"})
            EXPECT_EQ(pilot.Sees(other), other == popup) << other << " at the turn of " << popup;
    }
};

TEST_F(MachineLevelUpJourney, TheRewardIsDoubledAndEachPopupTakesItsTurnOnTheWayToTheNewMachine) {
    // A guest is asked to sign in once the chain has ended, and not over its last popup.
    Preferences::DeleteKey("register_slots_tutorial");
    Enter(Theme::SushiRoll);
    Stage(R"({"spin": "lose"})");
    pilot.Hold("SPIN", 1.6);
    pilot.Until("LevelUpOverlay");
    // Read before the video, as the base against which the doubling must show.
    const uint64_t undoubled = BackendCoins();
    pilot.Tap("Watch Ad");
    WatchVideo();
    pilot.Until("the reward has been doubled", [&] { return BackendCoins() > undoubled; });
    pilot.Until("the reward can be claimed", [&] { return pilot.TryTap("LevelUpOverlay.m_collectBtn"); });

    ExpectAlone("MysteryGiftUnlockPopupOverlay");
    pilot.Until("the gift has been opened", [&] {
        // Taps are tried only while the gift popup is up, so that none lands on the offer that
        // comes next.
        if (pilot.Sees("MysteryGiftUnlockPopupOverlay"))
            for (const char* control : {"TAP TO CLAIM", "SKIP", "COLLECT"})
                pilot.TryTap(control);
        return pilot.Sees("SpecialOfferOverlay");
    });
    ExpectAlone("SpecialOfferOverlay");
    pilot.Tap("CLAIM");
    ExpectAlone("PlayerTierUpPopupOverlay");
    pilot.Tap("AWESOME!");
    ExpectAlone("ThemePopupOverlay");
    EXPECT_EQ(Spins().size(), 1) << "a level-up ends auto spin";
    EXPECT_EQ(Coins(), BackendCoins());

    pilot.Tap("PLAY NOW");
    pilot.Until("the new machine is ready", [&] {
        pilot.TryTap("CLOSE AD");
        return Profile::CurrentTheme == Theme::Clash && pilot.Sees("Press SPIN to play") &&
               !pilot.Sees("LoadingOverlay");
    });
    pilot.Until("the chain has ended", [&] {
        // The leave button is tried only in a round where the dialog button could not be tapped.
        pilot.TryTap("TutorialDialogDisplay.dialogButton") || pilot.TryTap("PostGameTutorialOverlay.leaveButton");
        return !pilot.Sees("PostGameTutorialOverlay");
    });
    Stage(R"({"spin": "lose"})");
    pilot.Tap("SPIN");
    SlotsPlay::Finish(pilot);
    EXPECT_EQ(Spins().size(), 2);
    EXPECT_EQ(Coins(), BackendCoins());
}

} // namespace
