/*
 * Plays a slot machine and asks for a rating during play. The request is only noted at first. The
 * prompt opens when the spin ends and holds the machine until it is closed by hand or by its
 * timer.
 */
#include "services/help/RateOverlay.h"
#include "tests/support/SlotMachineTest.h"

namespace {

class RatePromptInPlay : public SlotMachineTest {
protected:
    void SetUp() override {
        SlotMachineTest::SetUp();
        // Clears the mark of an earlier prompt. With it set, a request is used up and nothing
        // opens.
        Preferences::SetInt("RateShow", 0);
        Enter(Theme::SushiRoll);
    }

    /// As a shared jackpot or the end of a free-spin award would.
    static void AskForARating() {
        RateOverlay::Schedule();
        ASSERT_TRUE(RateOverlay::shouldOpen);
    }

    void UntilThePromptHoldsTheMachine() {
        SlotsPlay::Spin(pilot, "lose");
        pilot.Until("RateOverlay");
        // Gives the spin time to finish behind the prompt, so that still spinning means it is
        // really held.
        pilot.Wait(3);
        EXPECT_TRUE(Machine()->IsSpinning() && Machine()->IsInBonusOverlay()) << "the spin waits for the prompt";
    }
};

} // namespace

TEST_F(RatePromptInPlay, ItWaitsForTheEndOfASpinHoldsTheMachineAndShowsOnlyOnce) {
    AskForARating();
    UntilThePromptHoldsTheMachine();
    pilot.Tap("RateOverlay.closeButton");
    SlotsPlay::Finish(pilot);
    EXPECT_EQ(Preferences::GetInt("RateShow"), 1);

    AskForARating();
    Play("lose");
    EXPECT_FALSE(RateOverlay::IsShown());
    EXPECT_FALSE(RateOverlay::shouldOpen) << "the request is used up without a prompt";
}

TEST_F(RatePromptInPlay, AnUnansweredPromptClosesByItselfWhenTheLoaderSaysSo) {
    GameLoader::Instance()->isAutoClose = true;
    // Longer than the 3 waited in the helper, or the prompt would close before the check that it
    // holds the machine.
    GameLoader::Instance()->delayClose = 5;
    AskForARating();
    UntilThePromptHoldsTheMachine();
    SlotsPlay::Finish(pilot);
    EXPECT_FALSE(RateOverlay::IsShown());
}
