/*
 * Opens the shell's popups and loading screens, answers them through the pilot by visible text or
 * control name, and checks which callbacks ran and in what order. Callbacks add a word to a shared
 * list, so one comparison at the end shows omissions, repeats and wrong order alike. Popups fade,
 * and a message may wait behind another, so the tests let time pass before they expect the next
 * one. The last test drives a separate process with text scripts instead.
 */
#include "bingo/BingoDataManager.h"
#include "player/Payment.h"
#include "player/PlayerDataManager.h"
#include "shell/loading/LoadingIndicatorOverlay.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/loading/ProgressLoadingOverlay.h"
#include "shell/popups/ConfirmationOverlay.h"
#include "shell/popups/NoInternetOverlay.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/popups/PromptQuestionOverlay.h"
#include "shell/popups/RewardOverlay.h"
#include "shell/startup/GameLoader.h"
#include "tests/support/AppTest.h"
#include "tests/support/PilotProcess.h"

#include <limits>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A reward of that many golden tickets.
PrizeDataModel Tickets(int count) {
    PrizeDataModel reward;
    for (int ticket = 0; ticket < count; ++ticket)
        reward.AddCur10({.type = "BINGO_P_CARD"});
    return reward;
}

class PopupsTest : public AppTest {
protected:
    // The word is copied into the action, but the fixture is held by pointer, so the action must
    // not run after the test has ended.
    Action Noting(const std::string& word) {
        return [this, word] { calls.push_back(word); };
    }

    // The word is taken by value because the coroutine goes on after the caller's argument is
    // gone. A reference would dangle by the time the wait is over.
    Routine NoteAfter(double seconds, std::string word) {
        co_await Seconds(seconds);
        calls.push_back(word);
    }

    // Words in the order in which the callbacks ran.
    std::vector<std::string> calls;
};

TEST_F(PopupsTest, APromptOpenedFromItsOwnCallbackWorks) {
    PromptOverlay::Instance()->Open("One", "", [this] {
        // The parameters are set before Open() and fill the placeholders of the message opened
        // next.
        PromptOverlay::Instance()->UpdateMessageParams("5", "Vases");
        PromptOverlay::Instance()->Open("Two", "You need {[PARAM]} {[PARAM2]}.", Noting("second"));
    });
    pilot.Tap("OK");
    pilot.Wait(1);
    EXPECT_TRUE(pilot.Sees("You need 5 Vases."));
    pilot.Tap("OK");
    // This tap falls into the fade-out and must not run the callback a second time.
    pilot.Tap("OK");
    pilot.UntilGone("PromptOverlay");
    EXPECT_THAT(calls, ElementsAre("second"));
}

// Its delay confirms that message alone: the next one waits for its own answer.
TEST_F(PopupsTest, APromptConfirmsItselfAndTheNextWaitsForItsAnswer) {
    PromptOverlay::Instance()->Open("Timed", "", Noting("timed"), 3);
    // Half a second more than the delay, so that the fade-out has ended as well.
    pilot.Wait(3.5);
    EXPECT_FALSE(PromptOverlay::Exist());

    PromptOverlay::Instance()->Open("Timed", "", Noting("timed again"), 3);
    PromptOverlay::Instance()->Open("Patient", "", Noting("patient"));
    pilot.Wait(5);
    EXPECT_THAT(calls, ElementsAre("timed", "timed again"));
    EXPECT_THAT(pilot.Texts("PromptOverlay.m_txtTitle"), ElementsAre("Patient"));
}

// Two payments refused in a row each say so, one after the other, and each goes on after its own message is read.
// What the first's answer says then waits behind the second.
TEST_F(PopupsTest, PromptsOpenedWhileOneShowsAreEachReadAndAnsweredInTurn) {
    pilot.LaunchAndLoad();
    // An amount that cannot be read makes Pay() refuse, which opens the message and runs the last
    // callback once that is read.
    const Payment refused{.coins = Amount<int64_t>::Unreadable()};
    refused.Pay({"Level Up", "Your reward is pending."}, {}, [this] {
        calls.push_back("level up");
        PromptOverlay::Instance()->Open("Thanks", "", Noting("thanks"));
    });
    refused.Pay({"Daily Bonus", "Your bonus is pending."}, {}, Noting("daily bonus"));

    // "Thanks" is opened by the first answer, when "Daily Bonus" is already waiting, so it comes
    // last. Expecting exactly one title also shows that no two messages are on screen together.
    for (const char* title : {"Level Up", "Daily Bonus", "Thanks"}) {
        pilot.Wait(1);
        EXPECT_THAT(pilot.Texts("PromptOverlay.m_txtTitle"), ElementsAre(title));
        pilot.Tap("PromptOverlay.okayButton");
    }
    pilot.UntilGone("PromptOverlay");
    EXPECT_THAT(calls, ElementsAre("level up", "daily bonus", "thanks"));
}

// The same words said again while they show or wait are read once, and that answer goes on for each of them.
TEST_F(PopupsTest, TheSameMessageSaidTwiceIsReadOnceAndAnswersForBoth) {
    PromptOverlay::Instance()->Open("Reward", "Pending.", Noting("first"));
    PromptOverlay::Instance()->Open("Claim", "Later.", Noting("claim"));
    PromptOverlay::Instance()->Open("Reward", "Pending.", Noting("second"));
    PromptOverlay::Instance()->Open("Claim", "Later.", Noting("claim again"));
    for (const char* title : {"Reward", "Claim"}) {
        pilot.Wait(1);
        EXPECT_THAT(pilot.Texts("PromptOverlay.m_txtTitle"), ElementsAre(title));
        pilot.Tap("PromptOverlay.okayButton");
    }
    pilot.UntilGone("PromptOverlay");
    // Answers are grouped by message, not by the order of the calls: "second" joins the message on
    // show and runs before "claim", which was asked for earlier.
    EXPECT_THAT(calls, ElementsAre("first", "second", "claim", "claim again"));
}

TEST_F(PopupsTest, AnInputStaysUntilItsTextIsValidAndLeavesNothingBehind) {
    const auto popup = PromptQuestionOverlay::Instance();
    popup->OpenInput(
        "Code", "", "", "ENTER", [this](const std::string& text) { calls.push_back(text); },
        [](const std::string& text) { return !text.empty(); });
    // The validator refuses empty text, so the popup has to stay open. The line break typed below
    // submits the valid text.
    pilot.Tap("ENTER");
    EXPECT_FALSE(popup->IsClosing());
    pilot.Type("LUCKY\n");

    // Opened while the input is still closing. The earlier text callback must not run for these
    // answers.
    popup->Open("Sure?", "", "YES", "NO", Noting("yes"), Noting("no"));
    EXPECT_FALSE(pilot.TryTap("Close"));
    pilot.Tap("NO");
    // The last argument adds the Close button, which was not there a moment ago. Closing this way
    // calls neither answer, and the YES tapped during the fade is ignored.
    popup->Open("Sure?", "", "YES", "NO", Noting("yes"), Noting("no"), false, false, true);
    pilot.Tap("Close");
    pilot.Tap("YES");
    EXPECT_THAT(calls, ElementsAre("LUCKY", "no"));
}

// Two rewards of golden tickets wait to be claimed, and a refresh of the bingo lists may already have brought some.
TEST_F(PopupsTest, ARewardsGoldenTicketsAreCountedOnceWhateverARefreshBrought) {
    pilot.LaunchAndLoad();
    const auto bingo = BingoDataManager::Instance();
    // Held before, then brought by the refresh: nothing, the first reward's, or both.
    for (const int refreshed : {13, 15, 16}) {
        bingo->SetPrizeCards({{BingoDataManager::PRIZEROUND_CARD, 13}});
        RewardOverlay::Instance()->Open(Tickets(2), "CLAIM", "YOUR REWARD:");
        RewardOverlay::Instance()->Open(Tickets(1), "CLAIM", "YOUR REWARD:");
        // The refresh replaces the count and does not add to it. At 15 it already holds the first
        // reward's two tickets, so the claims may add just one more.
        bingo->SetPrizeCards({{BingoDataManager::PRIZEROUND_CARD, refreshed}});
        pilot.Tap("CLAIM");
        pilot.Wait(1);
        pilot.Tap("CLAIM");
        pilot.UntilGone("RewardOverlay");
        // 13 held + 2 + 1 = 16, whichever count the refresh brought.
        EXPECT_EQ(bingo->NumberOfPrizeRoundCards(), 16) << refreshed;
    }
}

// Closed with two rewards unclaimed that another payment has since left no room, it says of each that it is pending,
// and each goes on once, after its own message.
TEST_F(PopupsTest, RewardsRefusedAtTheCloseEachGoOnOnce) {
    pilot.LaunchAndLoad();
    for (const char* reward : {"first", "second"})
        RewardOverlay::Instance()->Open({.cur4 = 5}, "CLAIM", "YOUR REWARD:", Noting("paid"), {}, Noting(reward));
    const auto player = PlayerDataManager::Instance();
    // Leaves room for 4 more diamonds, while each reward brings 5, so neither fits. The "paid"
    // callback must therefore not run.
    ASSERT_TRUE(player->Credit(0, std::numeric_limits<int>::max() - player->Diamonds() - 4));
    RewardOverlay::Exist()->Close();

    // Both say the same, which is read once.
    pilot.Wait(1);
    EXPECT_THAT(pilot.Texts("PromptOverlay.m_txtTitle"), ElementsAre("Reward"));
    pilot.Tap("PromptOverlay.okayButton");
    pilot.UntilGone("PromptOverlay");
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

// Refreshes come between the rewards too, and between the claims: whatever each brought, none is counted twice.
TEST_F(PopupsTest, GoldenTicketsAreCountedOnceWhateverTheRefreshesBetweenTheRewardsAndTheClaimsBrought) {
    pilot.LaunchAndLoad();
    const auto bingo = BingoDataManager::Instance();
    const auto refresh = [&](int held) {
        // Zero stands for no refresh and must not set the count to zero.
        if (held > 0) bingo->SetPrizeCards({{BingoDataManager::PRIZEROUND_CARD, held}});
    };
    // 13 held, then 2 and 3 tickets granted: what each refresh brings, 0 for none. The second reward is asked for
    // after the first refresh, so a count of 15 there already holds the first reward's.
    struct Refreshes {
        int betweenTheRewards;
        int beforeTheClaims;
        int betweenTheClaims;
    };
    // In {13, 15, 18} the first refresh brings nothing new, the second brings the first reward's 2
    // and the third the other 3, so neither claim may add any. In {0, 0, 15} the refresh covers
    // the first reward, and the second claim still has to add its 3.
    for (const Refreshes refreshes : {Refreshes{15, 18, 0},
                                      {15, 15, 18},
                                      {15, 0, 18},
                                      {13, 15, 18},
                                      {13, 18, 0},
                                      {15, 0, 0},
                                      {0, 15, 18},
                                      {0, 0, 15},
                                      {15, 18, 18}}) {
        bingo->SetPrizeCards({{BingoDataManager::PRIZEROUND_CARD, 13}});
        // The first reward is given the count held at its grant, 13. The second is opened without
        // one.
        RewardOverlay::Instance()->Open(Tickets(2), "CLAIM", "YOUR REWARD:", {}, 13);
        refresh(refreshes.betweenTheRewards);
        RewardOverlay::Instance()->Open(Tickets(3), "CLAIM", "YOUR REWARD:");
        refresh(refreshes.beforeTheClaims);
        pilot.Tap("CLAIM");
        pilot.Wait(1);
        refresh(refreshes.betweenTheClaims);
        pilot.Tap("CLAIM");
        pilot.UntilGone("RewardOverlay");
        // 13 held + 2 + 3 = 18 in every row.
        EXPECT_EQ(bingo->NumberOfPrizeRoundCards(), 18)
            << refreshes.betweenTheRewards << " " << refreshes.beforeTheClaims << " " << refreshes.betweenTheClaims;
    }
}

TEST_F(PopupsTest, ASecondTapDuringTheFadeCallsNothing) {
    ConfirmationOverlay::Instance()->Open("Leave?", "", Noting("yes"), Noting("no"));
    // The first tap decides. The second "Yes" and the "No" arrive while the popup is fading out.
    for (const char* answer : {"Yes", "Yes", "No"})
        pilot.Tap(answer);

    // The empty title is shown as "NETWORK ERROR", and the false at the end gives a RETRY button
    // in place of RELOAD.
    NoInternetOverlay::Instance()->Open("", "", "", Noting("retry"), false);
    EXPECT_TRUE(pilot.Sees("NETWORK ERROR"));
    pilot.Tap("RETRY");
    pilot.Tap("RETRY");
    EXPECT_THAT(calls, ElementsAre("yes", "retry"));
}

TEST_F(PopupsTest, ReloadRestartsTheMainSceneEvenWhileTheGameStandsStill) {
    pilot.LaunchAndLoad();
    const auto loader = GameLoader::Instance();
    Time::SetScale(0);
    NoInternetOverlay::Instance()->Open("CONNECTION FAILED", "", "",
                                        [&] { calls.push_back(loader ? "before" : "after"); });
    pilot.Tap("RELOAD");
    EXPECT_THAT(calls, ElementsAre("before"));
    EXPECT_FALSE(loader);
    EXPECT_EQ(Time::Scale(), 1);
    pilot.Until("Flipping On The Lights... Please Stand By!");
    pilot.Until("Activating Bells and Whistles...");
    pilot.Until("Adding Prizes...");
}

TEST_F(PopupsTest, SpinnerActionsRunToTheirEndWhateverClosesTheSpinner) {
    LoadingIndicatorOverlay::Instance()->OpenWithAction(NoteAfter(1, "short"));
    LoadingIndicatorOverlay::Instance()->OpenWithAction(NoteAfter(2, "long"));
    pilot.Wait(1.5);
    // The short action has ended, but the spinner stays until the long one has too.
    EXPECT_TRUE(LoadingIndicatorOverlay::IsShown() && LoadingIndicatorOverlay::IsTrackingAction);

    pilot.Wait(0.6);
    ASSERT_TRUE(LoadingIndicatorOverlay::Exist()->IsClosing());
    // Started during the fade-out. The Close() one second later comes when this action still has a
    // second to run, and it must finish all the same.
    LoadingIndicatorOverlay::Instance()->OpenWithAction(NoteAfter(2, "late"));
    pilot.Wait(1);
    LoadingIndicatorOverlay::Exist()->Close();
    pilot.Wait(2);
    EXPECT_THAT(calls, ElementsAre("short", "long", "late"));
    EXPECT_FALSE(LoadingIndicatorOverlay::Exist() || LoadingIndicatorOverlay::IsTrackingAction);
}

TEST_F(PopupsTest, TheLoadingScreenClosesItselfOnlyWhenAskedAndTakesItsBar) {
    pilot.LaunchAndLoad();
    LoadingOverlay::Instance()->Play(true, GameMode::Standby);
    // The later call decides: the screen is still there after the two seconds below, until Close()
    // is called.
    LoadingOverlay::Instance()->Play(false, GameMode::Slots);
    const auto progress = ProgressLoadingOverlay::Instance();
    progress->Open();
    const Node root = progress->GetNode();
    // The value is limited to 0 to 1 and mapped onto the range from 0.05 to 1, so that some of the
    // bar is visible at the start. For 0.5 this gives 0.05 + 0.95 * 0.5 = 0.525.
    for (const auto [given, share] : {std::pair(-1.0f, 0.05f), {0.5f, 0.525f}, {2.0f, 1.0f}}) {
        progress->SetProgress(given, "");
        EXPECT_FLOAT_EQ(root.Get<Node>("m_progressBar").Size().x, share * root.Get<float>("m_maxSize"));
    }
    pilot.Wait(2);

    LoadingOverlay::Exist()->Close();
    // Playing during the fade-out does not keep the screen open: the progress bar goes first, then
    // the screen.
    LoadingOverlay::Instance()->Play(false, GameMode::Slots);
    pilot.Wait(0.7);
    EXPECT_TRUE(LoadingOverlay::IsShown() && !progress);
    pilot.Wait(0.4);
    EXPECT_FALSE(LoadingOverlay::Exist());
}

TEST(PilotScript, TapsAPromptAndFailsOnACoveredButton) {
    const PilotProcess pilot("--player veteran");
    // One command per line. The short wait lets the prompt appear before its controls are listed.
    EXPECT_THAT(pilot.Run("until LoadingOverlay\nopen PromptOverlay\nwait 0.5\ncontrols\ntap OK\ngone PromptOverlay\n"),
                HasSubstr("PromptOverlay.okayButton \"OK\""));

    // The button exists but lies under the other popup, so the tap must fail and name what covers
    // it.
    const auto covered = pilot.TryRun("until LoadingOverlay\nopen PromptOverlay\nopen NoInternetOverlay\ntap OK\n");
    EXPECT_FALSE(covered.succeeded);
    EXPECT_THAT(covered.output, HasSubstr("\"OK\" is covered by NoInternetOverlay"));

    const auto beyond = pilot.TryRun("until LoadingOverlay\nopen PromptOverlay\ntap PromptOverlay.okayButton[3]\n");
    EXPECT_FALSE(beyond.succeeded);
    EXPECT_THAT(beyond.output, HasSubstr("is not shown"));
}

} // namespace
