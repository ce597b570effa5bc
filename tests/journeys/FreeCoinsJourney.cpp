/*
 * Plays the lobby's free coins button through its whole cycle: collect, double by an ad, wait, and
 * shorten the wait by another ad. The test reads the button's state and visible label through the
 * fixture's helpers, and compares the player's coins with the backend and the counter. Its steps
 * depend on each other, since the balance before the first tap and the bonus measured after it are
 * the base for the final check. The running countdown also ties the later steps to a narrow span
 * of time.
 */
#include "core/Format.h"
#include "lobby/topbar/FreeCoinsButton.h"
#include "lobby/topbar/rewards/AnimationObject.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "sandbox/Sandbox.h"
#include "shell/startup/GameLoader.h"
#include "store/ads/AdsManager.h"
#include "tests/lobby/topbar/TopBarTest.h"

namespace {

// Adds the free coins button's own readings to the top bar fixture, whose player, bar and pilot
// the test uses directly.
class FreeCoinsJourney : public TopBarTest {
protected:
    std::string Status() const { return Part("m_freeCoinsButton").Get<std::string>("currentStatus"); }
    // The button has one label for plain waiting and one for the speed-up offer; the first that is
    // active in the hierarchy gives the text. With neither showing the result is "", which matches
    // none of the expected times.
    std::string Shown() const {
        const Node button = Part("m_freeCoinsButton");
        for (const char* label : {"m_timerTextNormal", "m_timerTextSpeedUp"})
            if (const Label text(button.Get<Node>(label)); text.ActiveInHierarchy()) return text.Text();
        return "";
    }

    // Counts the active icons under the fly-in layer, so icons that are present but idle do not
    // pass for coins in the air.
    static auto InFlight() {
        const auto layer = GameLoader::Instance()->GetNode().GetComponentInChildren<FlyInLayer>();
        return std::ranges::count_if(layer->GetNode().GetComponentsInChildren<AnimationObject>(),
                                     [](const auto& icon) { return icon->IsActive(); });
    }

    // The caption chooses how the ad ends: "FINISH VIDEO" earns the reward, "CLOSE EARLY" forfeits
    // it.
    void Watch(const char* ending) {
        pilot.Until(ending);
        pilot.Tap(ending);
    }
};

TEST_F(FreeCoinsJourney, TheBonusIsDoubledByAnAdAndItsWaitCutShortByAnother) {
    const uint64_t before = player->Coins();
    pilot.Tap("TopBarHUD.m_freeCoinsButton");
    pilot.Until("Would you like to double your bonus coins?");
    pilot.Tap("Watch Ad");
    Watch("FINISH VIDEO");
    pilot.Until("Doubled Bonus Coins");
    pilot.Until("coins in flight", [] { return InFlight() > 0; }, 1);
    // The balance already holds the bonus while the icons are still flying, so it is measured here
    // without waiting for the counter. The amount itself is left open and just has to be above
    // zero.
    const uint64_t bonus = player->Coins() - before;
    EXPECT_GT(bonus, 0u);
    EXPECT_TRUE(pilot.Sees("You've been awarded "));
    EXPECT_EQ(pilot.Backend().CurrentPlayer().coins, static_cast<int64_t>(player->Coins()));
    pilot.UntilGone("ResultOverlay");
    // The counter lags behind the balance, so it is waited for and not compared at once.
    pilot.Until("the counter", [&] { return bar->m_coinsText.Text() == Grouped(player->Coins()); });

    EXPECT_EQ(Status(), "timer");
    // Just over a minute turns plain waiting into the speed-up offer. The label then reads 28:5x,
    // which is a thirty-minute wait less 61 seconds, with up to nine seconds to spare.
    pilot.Wait(61);
    EXPECT_EQ(Status(), "speed");
    EXPECT_THAT(Shown(), testing::MatchesRegex("<size=30>SPEED UP\\?</size>\n28:5[0-9]"));

    pilot.Tap("TopBarHUD.m_freeCoinsButton");
    Watch("CLOSE EARLY");
    pilot.Until("You failed to finish the ad to claim the reward.");
    pilot.Tap("PromptOverlay.okayButton");
    EXPECT_EQ(Status(), "speed");
    // The ad just closed was used up, so the next one has to be ready before the button is tapped
    // again.
    pilot.Until("another ad", [] { return AdsManager::Instance()->RewardedAdReady(false); });

    pilot.Tap("TopBarHUD.m_freeCoinsButton");
    Watch("FINISH VIDEO");
    // Ten minutes off 28:5x gives 18:5x. The steps since the long wait must fit in the few seconds
    // left before the tens digit changes. The plain label starts with the time itself, so the
    // prefix also shows that the offer is gone.
    pilot.Until("ten minutes less", [&] { return Shown().starts_with("18:5"); });
    EXPECT_EQ(Status(), "timer");
    EXPECT_EQ(player->Coins(), before + bonus) << "a speed-up pays nothing";
}

} // namespace
