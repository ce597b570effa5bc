/*
 * Plays slot machines through their HUD and compares the bets, the payline display, the auto spin
 * and the piggy bank with what the backend was sent and what it holds. A test enters a machine,
 * stages the outcome of the coming spins, drives the buttons and lets the spin finish before it
 * compares coins. The outcome has to be staged before the spin is sent. The piggy bank tests build
 * on the same fixture and stage the bank's fill and settings before they enter.
 */
#include "core/Format.h"
#include "shell/support/Profile.h"
#include "shell/support/Tools.h"
#include "slots/view/lines/SlotsBox.h"
#include "slots/view/lines/SlotsLine.h"
#include "tests/support/SlotMachineTest.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class SlotsHUDJourney : public SlotMachineTest {
protected:
    static Weak<SlotsHUD> Hud() { return SlotsHUD::Instance(); }
    static const SlotsConstants::BetLadder& Ladder() { return SlotsConstants::SLOTS_BET_VALUES[0]; }

    // Writes the balance to both sides, the staged backend and the client's own data. With just
    // one of them changed, the two would disagree from the start. The doubled braces are fmt's
    // escape for single ones.
    void SetCoins(uint64_t coins) {
        Stage(fmt::format(R"({{"player": {{"coins": {}}}}})", coins));
        PlayerDataManager::Instance()->SetCoins(coins);
    }
};

TEST_F(SlotsHUDJourney, TheBetIsChangedAndAWinIsShownLineByLine) {
    Enter(Theme::SushiRoll);
    pilot.Tap("MAX BET");
    EXPECT_EQ(Hud()->TotalBet(), Ladder().back());
    // The ladder wraps at both ends: raising the highest bet gives the lowest. The two taps on
    // lower then go from the lowest to the highest and on to the one below it, hence index size -
    // 2.
    pilot.Tap("Raise bet");
    EXPECT_EQ(Hud()->TotalBet(), Ladder().front());
    pilot.Tap("Lower bet");
    pilot.Tap("Lower bet");
    const uint64_t bet = Ladder()[Ladder().size() - 2];
    EXPECT_THAT(pilot.Texts(), Contains(Tools::ConvertChips(bet)));

    Stage(R"({"spin": "lines"})");
    pilot.Tap("SPIN");
    EXPECT_TRUE(pilot.Sees("Playing 25 lines."));
    // Both taps must be refused while the reels turn; the second is tried when the first has been
    // refused.
    EXPECT_FALSE(pilot.TryTap("SPIN") || pilot.TryTap("Raise bet"));
    SlotsPlay::Finish(pilot);
    ASSERT_EQ(Spins().size(), 1);
    EXPECT_THAT(Spins().back().call, HasSubstr(fmt::format("/{}/", bet)));
    EXPECT_THAT(pilot.Texts(), Contains(Tools::ConvertChips(LastOutcome().data.winAmount.Number().value())));
    ASSERT_GT(Machine()->WinningLines().size(), 1);
    // A line's amount is in units of the bet per line, which is the total bet over 25 lines. With
    // an amount of 50 and a bet of 1000 the text must show 50 * 1000 / 25 = 2000. Multiplying
    // first keeps the division from dropping part of the bet.
    for (const auto& line : Machine()->WinningLines())
        pilot.Until("Pays " + Grouped(line.amount * bet / 25));
    pilot.Until(Grouped(BackendCoins()));

    // Stored values outside the valid range must not break the HUD: an index of 999 is brought
    // back to the last step of the ladder.
    Profile::SetBetIndex(999);
    Profile::SetLineCount(0);
    Hud()->RefreshBetValuesAndCurrentBet();
    EXPECT_EQ(Hud()->BetValue(), Ladder().back());
}

TEST_F(SlotsHUDJourney, APaylineButtonShowsItsShareOfTheLinesInPlaceOfTheLastWin) {
    Enter(Theme::SushiRoll);
    Play("lines");
    const auto lines = Machine()->GetNode().GetComponentsInChildren<SlotsLine>();
    ASSERT_EQ(lines.size(), 25u);
    // Counts the lines at full alpha. The list is fetched once, so each later count looks at the
    // same 25 objects.
    const auto shown = [&] {
        return std::ranges::count_if(lines, [](const auto& line) { return line->GetNode().Alpha() == 1; });
    };
    for (const auto& [button, count] :
         {std::pair("Show 10 lines", 10), std::pair("Show 25 lines", 25), std::pair("Show 5 lines", 5)}) {
        pilot.Tap("Paylines");
        pilot.Tap(button);
        // Long enough for the last win's lines to have moved on, had they gone on.
        pilot.Wait(1.5);
        EXPECT_EQ(shown(), count) << button;
        for (int line = 0; line < count; ++line)
            EXPECT_EQ(lines[line]->GetNode().Alpha(), 1) << line;
        // The boxes that marked the last win must be gone as well as its lines.
        EXPECT_EQ(Shown<SlotsBox>(), 0);
        EXPECT_FALSE(pilot.Sees("Show 5 lines")) << "the tray gives way to the lines";
    }
    Play("lose");
    EXPECT_EQ(shown(), 0);
    pilot.Tap("SPIN");
    EXPECT_FALSE(pilot.TryTap("Paylines")) << "not while the reels turn";
    SlotsPlay::Finish(pilot);

    // A machine of three lines offers one button for each.
    Json reply = pilot.Backend().Sent("GET slots").back().reply;
    // Each reel lists one entry per payline, so cutting every list after its third entry leaves a
    // machine of three lines. The rest of the reply is the real one and still loads.
    for (Json& reel : reply["data"]["m_paylines"])
        reel.erase(reel.begin() + 3, reel.end());
    Stage(Json{{"fault", {{"route", "GET slots"}, {"body", reply}}}}.dump());
    Enter(Theme::SushiRoll);
    const auto buttons = Hud()->GetNode().Get<std::vector<Node>>("m_paylineButtons");
    std::vector<std::string> offered;
    // The HUD keeps its spare buttons as inactive nodes, so just the active ones count as offered.
    for (const Node& button : buttons)
        if (button.ActiveSelf()) offered.push_back(Label(button).Text());
    EXPECT_THAT(offered, testing::ElementsAre("1", "2", "3"));
}

TEST_F(SlotsHUDJourney, AutoSpinUntilBrokeEndsInTheShop) {
    Enter(Theme::SushiRoll);
    // Two and a half bets pay for two spins and not a third. With a bet of 100 the balance goes
    // 250, 150, 50, and the 50 left over is the half bet checked at the end.
    SetCoins(Hud()->TotalBet() * 5 / 2);
    Stage(R"({"spin": ["lose", "lose"]})");
    // Holding for 1.6 seconds starts the auto spin; the next test shows that 1.2 seconds gives a
    // single spin.
    pilot.Hold("SPIN", 1.6);
    pilot.Until("ShopOverlay");
    EXPECT_EQ(Spins().size(), 2);
    EXPECT_EQ(Hud()->AutoSpinCount(), 0);
    EXPECT_EQ(Coins(), Hud()->TotalBet() / 2);
}

TEST_F(SlotsHUDJourney, NeitherAShortHoldNorOneThatSlidesOffNorAStopInThePauseCostsAnotherBet) {
    Enter(Theme::SushiRoll);
    Stage(R"({"spin": ["lose", "lose"]})");
    // The button's events are called directly to imitate a finger that slides off before it is
    // lifted. The wait is longer than the hold that starts an auto spin, so a press that was not
    // cancelled would show up as a spin.
    Hud()->m_spinButton.CallFunction("pressStarted");
    Hud()->m_spinButton.CallFunction("exited");
    pilot.Wait(2);
    EXPECT_EQ(Spins().size(), 0);

    pilot.Hold("SPIN", 1.2);
    SlotsPlay::Finish(pilot);
    EXPECT_EQ(Spins().size(), 1);

    pilot.Hold("SPIN", 1.6);
    // The first auto spin has to be over before STOP is tapped, so that the tap lands in the pause
    // between two spins. The total of two is the short hold's spin plus this one.
    pilot.UntilGone("Playing 25 lines.");
    pilot.Wait(1.5);
    pilot.Tap("STOP");
    SlotsPlay::Finish(pilot);
    EXPECT_EQ(Spins().size(), 2);
    // The button must offer SPIN again after the stop.
    pilot.Tap("SPIN");
}

class PiggyBankJourney : public SlotsHUDJourney {
protected:
    void EnterWithPig(int percent, const Json& settings) {
        pilot.Stage({{"sandbox", {{"piggyBank", {{"percent", percent}}}}}, {"marketing", {{"settings", settings}}}});
        Enter(Theme::SushiRoll);
    }

    // With all three off, the bank is claimed by a tap, with no rewarded video before it and no
    // offer to double it. An interstitial may still come up.
    const Json byTapWithoutVideos = {
        {"PiggyBankAutoOpen", false}, {"PiggyBankUseRewarded", false}, {"PiggyBankDoublePromptEnable", false}};

    // Tries to close an ad at each check, so the wait ends whether or not one was shown.
    void UntilPastTheInterstitial(const std::string& text) {
        pilot.Until(text, [&] {
            pilot.TryTap("CLOSE AD");
            return pilot.Sees(text);
        });
    }
};

TEST_F(PiggyBankJourney, ItExplainsItselfUntilFullAndATapDuringTheSpinClaimsAfterIt) {
    EnterWithPig(98, byTapWithoutVideos);
    pilot.Tap("Piggy bank");
    EXPECT_TRUE(pilot.Sees("FILL IT UP!") && pilot.Sees("Join the VIP Club"));
    pilot.Back();
    // At 98 percent one lost spin is enough to fill the bank.
    Play("lose");
    EXPECT_TRUE(pilot.Sees("TAP TO"));

    // A tap during the spin is remembered: nothing is sent while the reels turn, and the claim
    // follows once the spin is over.
    SlotsPlay::Spin(pilot, "lose");
    pilot.Tap("Piggy bank");
    EXPECT_THAT(pilot.Backend().Sent("/PIGGYBANK"), testing::IsEmpty());
    UntilPastTheInterstitial("Piggy Bank Reward");
    SlotsPlay::Finish(pilot);
    EXPECT_EQ(Coins(), BackendCoins());
    EXPECT_FALSE(pilot.Sees("TAP TO"));
}

TEST_F(PiggyBankJourney, ABrokePlayerClaimsAfterAFailureAndKeepsTheCoinsOnLeavingAtOnce) {
    SetCoins(0);
    EnterWithPig(100, byTapWithoutVideos);
    Stage(R"({"fault": {"route": "/PIGGYBANK", "body": {"status": false}}})");
    pilot.Tap("Piggy bank");
    UntilPastTheInterstitial("There was an error claiming");
    pilot.Tap("OK");
    pilot.UntilGone("PromptOverlay");
    EXPECT_FALSE(Machine()->IsInBonusOverlay());

    pilot.Tap("Piggy bank");
    // The balance started at 0, so anything above it is the bank's payment. Leaving at this
    // moment, with the reward perhaps still on its way to the screen, must not lose the coins on
    // the client.
    pilot.Until("the bank has paid", [&] { return BackendCoins() > 0; });
    pilot.Back();
    pilot.UntilGone("SlotsHUD");
    pilot.Wait(2);
    EXPECT_EQ(Coins(), BackendCoins());
}

TEST_F(PiggyBankJourney, AFullBankOpensAfterAVideoAndIsDoubledByAnother) {
    EnterWithPig(98, {{"PiggyBankAutoOpen", true}});
    SlotsPlay::Spin(pilot, "lose");
    pilot.Until("CLOSE EARLY");
    // A video closed early earns nothing, so no claim may reach the backend and the bank stays
    // full for the second half of the test.
    pilot.Tap("CLOSE EARLY");
    pilot.Until("You didn't watch the required ads.");
    pilot.Tap("No Thanks");
    SlotsPlay::Finish(pilot);
    EXPECT_THAT(pilot.Backend().Sent("/PIGGYBANK"), testing::IsEmpty());

    const uint64_t before = Coins();
    pilot.Tap("Piggy bank");
    WatchVideo();
    pilot.Until("Would you like to double your piggy bank reward?");
    const uint64_t saved = Coins() - before;
    EXPECT_GT(saved, 0);
    pilot.Tap("Watch Ad");
    WatchVideo();
    pilot.Until("Piggy Bank Double Reward");
    pilot.UntilGone("ResultOverlay");
    Play("lose");
    // The doubled reward must survive a further spin. Starting from 1000 with 300 saved and a bet
    // of 100, the player ends with 1000 + 600 - 100 = 1500.
    EXPECT_EQ(Coins(), before + 2 * saved - Hud()->TotalBet());
}

TEST_F(PiggyBankJourney, WithNoVideoToShowItStopsOpeningByItselfForAWhile) {
    pilot.Stage(R"({"ads": {"rewarded": "NoFill", "interstitial": "NoFill", "drop": true}})");
    EnterWithPig(100, {{"PiggyBankAutoOpenErrorSpinDelay", 2}});
    SlotsPlay::Spin(pilot, "lose");
    pilot.Until("No ads currently available.");
    pilot.Tap("No Thanks");
    SlotsPlay::Finish(pilot);
    Play("lose");
    EXPECT_FALSE(pilot.Sees("No ads currently available."));

    // The pause outlasts the first of these calls and ends with the second; the flag has to clear
    // by itself, or the bank would not open on its own again.
    for (const bool stillPaused : {true, false}) {
        Hud()->InitPiggyBankProgress(std::nullopt, false);
        EXPECT_EQ(Hud()->hasEncounteredPiggyBankAdErrors, stillPaused);
    }
}

TEST_F(SlotsHUDJourney, ADoubledBigWinOutlastsTheEndOfTheSpin) {
    Enter(Theme::SushiRoll);
    const uint64_t before = Coins();
    SlotsPlay::Spin(pilot, "bigWin");
    pilot.Until("Would you like to double your big win?");
    pilot.Tap("Watch Ad");
    WatchVideo();
    const uint64_t doubled = 2 * LastOutcome().data.winAmount.Number().value();
    pilot.Until(Grouped(doubled));
    pilot.Tap("BigWinOverlay.closeButton");
    SlotsPlay::Finish(pilot);
    // The end of the spin must not put the single win back over the doubled one. From 1000 coins,
    // a bet of 100 and a win of 2000 leave 1000 - 100 + 4000 = 4900.
    EXPECT_EQ(Coins(), before - Hud()->TotalBet() + doubled);
    EXPECT_EQ(Coins(), BackendCoins());
    pilot.Tap("SPIN");
}

} // namespace
