/*
 * Plays the register prompt through the running app: when it opens, which screens a guest or a
 * signed-in player gets, and how it ends. Most tests load the lobby with only the register
 * tutorials left undone, then reach the prompt either by calling OpenFromPlacement or by playing
 * up to it. They judge the outcome by what is on screen, by the register_<placement>_tutorial
 * preference and by the recorded start, track and end events. The last test instead runs scripts
 * in a separate process, because its point is what survives a restart.
 */
#include "backend/login/CasinoServer.h"
#include "bingo/BingoDataManager.h"
#include "bingo/lobby/BingoMenuOverlay.h"
#include "core/Files.h"
#include "lobby/topbar/TopBarHUD.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "player/PlayerDataManager.h"
#include "player/levels/LevelUpOverlay.h"
#include "sandbox/Sandbox.h"
#include "shell/support/Profile.h"
#include "tests/support/PilotProcess.h"
#include "tests/tutorials/NewDeviceTest.h"
#include "tools/pilot/BingoPlay.h"
#include "tutorials/PostGameTutorialOverlay.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Recorded() gathers the events sent under one of these names, and Steps(track) gives their step
// numbers in order, so one pass through the three screens reads 0, 1, 2.
constexpr auto start = "brivanacasino.register.start_tutorial";
constexpr auto track = "brivanacasino.register.track_tutorial";
constexpr auto end = "brivanacasino.register.end_tutorial";

class RegisterPromptJourney : public NewDeviceTest {
protected:
    RegisterPromptJourney() : NewDeviceTest({.player = "veteran"}) {}

    void Load() {
        MarkDoneBut({"register_"});
        pilot.LaunchAndLoad();
    }
    void Continue() {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
    }
    // Logs in without going through the prompt, so that a test can open it for a player who is
    // already signed in. The login must have finished and its loading overlay gone before the OK
    // that follows it can be tapped.
    void SignInWithGoogle() {
        CasinoServer::Instance()->Login("Google");
        pilot.Tap("Alex Rivera");
        pilot.Until("the login", [] { return !CasinoServer::IsLoggingIn; });
        pilot.UntilGone("LoadingOverlay");
        pilot.Tap("OK");
    }
    static Weak<PostGameTutorialOverlay> Prompt() { return PostGameTutorialOverlay::Instance(); }
    static bool IsToastLifted() { return TopBarHUD::Instance()->m_toast->GetNode().IsLifted(); }
};

TEST_F(RegisterPromptJourney, ASwitchOffOrAShownPlacementKeepsItAwayAndSilent) {
    Load();
    // Bingo counts as already shown, while slots stays unshown, so the loop can tell the two
    // reasons for silence apart.
    Preferences::SetInt("register_bingo_tutorial", 1);
    for (const char* off : {"ShouldDisplayCash", "ShouldDisplaySweepstakes", "ShouldDisplayInstantWin", ""}) {
        // Each pass turns all three switches on again, or the one turned off in the pass before
        // would still be off and hide which switch did the work.
        pilot.Stage({{"marketing",
                      {{"settings",
                        {{"ShouldDisplayCash", true},
                         {"ShouldDisplaySweepstakes", true},
                         {"ShouldDisplayInstantWin", true}}}}}});
        // `*off` is the first character of the name: a named switch is turned off and tried with
        // slots, while an empty name leaves all of them on and tries bingo, where only the
        // preference can hold the prompt back.
        if (*off) pilot.Stage({{"marketing", {{"settings", {{off, false}}}}}});
        Prompt()->OpenFromPlacement(*off ? "slots" : "bingo");
        pilot.Wait(1);
        EXPECT_FALSE(PostGameTutorialOverlay::IsShown()) << off;
    }
    EXPECT_THAT(Recorded(start), IsEmpty());
    // A prompt held back by a switch is not marked as shown, so it can still come once the switch
    // is on.
    EXPECT_EQ(Preferences::GetInt("register_slots_tutorial"), 0);
}

TEST_F(RegisterPromptJourney, ALevelUpAsksAGuestWhoStaysAGuestOnlyOnceSure) {
    Load();
    PlayerDataManager::Instance()->AddLevelUpToQueue({.cur3 = 100, .newLevel = 901}, {}, {});
    PlayerDataManager::Instance()->StartRoutine(PlayerDataManager::Instance()->StartLevelUpQueue());
    pilot.Tap("COLLECT");
    pilot.Until("Good job on leveling up!");
    // A second level-up asks again while the first is on.
    Prompt()->OpenFromPlacement("slots");
    // The second request neither advances nor restarts the open prompt; the single start event and
    // the steps 0, 1, 2 below confirm it.
    EXPECT_EQ(Prompt()->currentScreen, 0);
    Continue();
    pilot.Until("SIGN IN TO EARN");
    EXPECT_TRUE(IsToastLifted());
    pilot.Wait(10);
    EXPECT_TRUE(pilot.Sees("SWEEPS ENTRIES")) << "the toast stays while the prompt talks about it";
    Continue();
    pilot.Until("Sign in With Google");
    EXPECT_FALSE(pilot.Sees("SIGN IN TO EARN"));
    EXPECT_FALSE(IsToastLifted());

    pilot.Tap("Continue as Guest");
    pilot.Until("You can't play for chances to win CASH PRIZES as a guest!");
    // Closing the question takes back the choice and leaves the sign-in panel open. Only
    // m_btnOkay, on the second try, ends the prompt as a guest.
    pilot.Tap("PromptQuestionOverlay.m_btnClose");
    pilot.UntilGone("PromptQuestionOverlay");
    EXPECT_TRUE(pilot.Sees("Sign in With Google"));
    pilot.Tap("Continue as Guest");
    pilot.Tap("PromptQuestionOverlay.m_btnOkay");
    pilot.UntilGone("PostGameTutorialOverlay");
    EXPECT_EQ(Preferences::GetInt("register_slots_tutorial"), 1);
    EXPECT_EQ(Recorded(start).size(), 1u);
    EXPECT_THAT(Steps(track), ElementsAre(0, 1, 2));
    EXPECT_EQ(Recorded(end).size(), 1u);
}

TEST_F(RegisterPromptJourney, ASignedInPlayerHearsOnlyTheNewsAndTheSweepstakesPromptEndsAtOnce) {
    Load();
    SignInWithGoogle();
    Prompt()->OpenFromPlacement("sweepstakes");
    pilot.Wait(1);
    EXPECT_FALSE(PostGameTutorialOverlay::IsShown());
    EXPECT_EQ(Preferences::GetInt("register_sweepstakes_tutorial"), 1);

    Prompt()->OpenFromPlacement("slots");
    pilot.Until("Good job on leveling up!");
    Continue();
    pilot.Until("SIGN IN TO EARN");
    Continue();
    pilot.UntilGone("PostGameTutorialOverlay");
    EXPECT_FALSE(pilot.Sees("Sign in With Google"));
    EXPECT_EQ(Preferences::GetInt("register_slots_tutorial"), 1);
    // The first 0 is the sweepstakes prompt, which ended without showing anything; 0, 1, 2 belong
    // to slots. Step 2 is tracked although a signed-in player never sees the sign-in panel, and
    // each prompt sends its own end event, hence two.
    EXPECT_THAT(Steps(track), ElementsAre(0, 0, 1, 2));
    EXPECT_EQ(Recorded(end).size(), 2u);
}

TEST_F(RegisterPromptJourney, LeavingThePanelTwiceEndsThePromptOnce) {
    Load();
    Prompt()->OpenFromPlacement("tournament");
    Continue();
    Continue();
    pilot.Until("Sign in With Google");
    pilot.Tap("Close");
    // Leaves a second time before the overlay has gone. Together the two exits add one step, 3,
    // and one end event.
    Prompt()->NextScreen();
    pilot.UntilGone("PostGameTutorialOverlay");
    EXPECT_THAT(Steps(track), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(Recorded(end).size(), 1u);
}

TEST_F(RegisterPromptJourney, SigningInFromTheCardChoiceLeavesItForTheLobbyFirst) {
    Load();
    // Puts the card choice on screen before the prompt opens, so that its absence after the login
    // shows that signing in closed it.
    BingoMenuOverlay::Instance()->OpenWithGame(BingoDataManager::Instance()->GetLiveBingoRound(), nullptr, 4);
    Prompt()->OpenFromPlacement("bingo");
    Continue();
    Continue();
    pilot.Tap("Sign in With Google");
    pilot.Tap("Alex Rivera");
    pilot.Until("the login", [] { return !CasinoServer::IsLoggingIn; });
    pilot.UntilGone("LoadingOverlay");
    EXPECT_FALSE(BingoMenuOverlay::IsShown());
    // The login runs the start of play again, for the signed-in player, and nothing comes twice.
    EXPECT_EQ(std::ranges::count(pilot.Screens(), "MainLobbyOverlay"), 1);
    EXPECT_EQ(std::ranges::count(pilot.Texts(), "Google Connect Reward"), 1);
    EXPECT_EQ(Profile::GetGameMode(), GameMode::Standby);
    EXPECT_EQ(AWSController::Instance()->currentAuthStatus, AWSController::AuthType::Google);
    EXPECT_EQ(Preferences::GetInt("register_bingo_tutorial"), 1);
}

// Keeps the default player of NewDeviceTest instead of the veteran.
class SweepstakesSignInJourney : public NewDeviceTest {};

TEST_F(SweepstakesSignInJourney, TheSweepstakesTutorialEndsInThePromptWhoseGoogleButtonSignsIn) {
    MarkDoneBut({"sweepstakes_tutorial", "register_sweepstakes"});
    pilot.LaunchAndLoad();
    pilot.Tap("PRIZES");
    pilot.Until("SweepstakesTutorialOverlay");
    // Waiting for each page's text before the next tap keeps the taps from outrunning the dialog.
    for (const char* text :
         {"Top the leaderboards", "find Instant Win symbols", "Cash Giveaways", "Also, don't forget"}) {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
        pilot.Until(text);
    }
    // The first tap here leaves the tutorial's last page, and the prompt takes over with the same
    // dialog button.
    for (const char* text : {"Registering saves all the entries", "So, sign in now"}) {
        pilot.Wait(0.5);
        pilot.Tap("TutorialDialogDisplay.dialogButton");
        pilot.Until(text);
    }
    pilot.Tap("Sign in With Google");
    pilot.Tap("Alex Rivera");
    pilot.Until("the login", [] { return !CasinoServer::IsLoggingIn; });
    pilot.UntilGone("LoadingOverlay");
    EXPECT_EQ(AWSController::Instance()->currentAuthStatus, AWSController::AuthType::Google);
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerName(), "Alex");
    EXPECT_EQ(Preferences::GetInt("register_sweepstakes_tutorial"), 1);
    EXPECT_FALSE(PostGameTutorialOverlay::IsShown());
    EXPECT_TRUE(pilot.Sees("Google Connect Reward"));
}

TEST_F(RegisterPromptJourney, TheNextBingoRoundWaitsForThePrompt) {
    Load();
    // Counts afresh at each call, so the same lambda serves the check for none and the wait for
    // the first.
    const auto nextRounds = [&] { return pilot.Backend().Sent("/next").size(); };
    BingoPlay::Join(pilot, 1, R"({"ballSeconds": 1})");
    BingoPlay::UntilBall(pilot, 1);
    pilot.Stage(R"({"sandbox": {"endBingo": true}})");
    pilot.Until("You played your first Bingo round");
    pilot.Wait(10);
    EXPECT_EQ(nextRounds(), 0u) << "the next round waits";
    Continue();
    Continue();
    pilot.Tap("Close");
    pilot.Until("the next round", [&] { return nextRounds() > 0; });
}

using RegisterPromptRestart = NewDeviceTest;

TEST_F(RegisterPromptRestart, BothTournamentPartsThenThePromptAndAfterARestartNoneOfThem) {
    const PilotProcess app("--player new");
    // Sets the preferences of this process; the loop below copies them into the other app's data
    // folder, which must happen before its first run reads them.
    MarkDoneBut({"tournament_", "register_tournament"});
    Json seen = Json::object();
    for (const auto& [key, value] : Preferences::All())
        seen[key] = Json::parse(value);
    // Without this file the scripts would meet other tutorials, so the test stops here if it can't
    // be written.
    ASSERT_TRUE(Files::Replace(app.DataDirectory() / "preferences.json", seen.dump()));

    // The script's counterpart of Continue(): one tap on the tutorial dialog.
    const std::string next = "wait 0.5\ntap TutorialDialogDisplay.dialogButton\n";
    // Far from a level-up, which would ask for its own placement.
    const std::string toTheLobby = R"(stage {"sandbox": {"player": {"level": 30}}}
until MainLobbyOverlay
gone LoadingOverlay
tap TOURNAMENTS
)";
    // Gives the script for one tournament round: enter, lose a single spin with the staged
    // credits, wait for the text `end`, then tap `answer`. The parameter `end` hides the event
    // name of the same name above.
    const auto playARound = [](const char* enter, const char* end, const char* answer) {
        return std::string("tap ") + enter + R"(
until TournamentHUD
gone LoadingOverlay
stage {"sandbox": {"tournamentCredits": 50000, "spin": "lose"}}
tap SPIN
until )" + end +
               "\ntap " + answer + "\n";
    };
    // The first tutorial part takes two taps in the tournament lobby; the second takes three, once
    // the bet amounts are open.
    std::string first = toTheLobby + "until TournamentTutorialOverlay\n" + next + next;
    first += "gone TournamentTutorialOverlay\nwait 1\n";
    first += "tap TournamentItem.joinButton\nuntil Choose a bet amount\n" + next + next + next;
    first += "gone TournamentTutorialOverlay\n";
    first += R"(stage {"sandbox": {"tournamentCredits": 50000, "spin": "lose"}}
tap SPIN
until Round Complete
tap No
until Congrats on posting your first Tournament score!
)" + next + "until SIGN IN TO EARN\n" +
             next + "tap Continue as Guest\ntap PromptQuestionOverlay.m_btnOkay\ngone PostGameTutorialOverlay\nprefs\n";
    // The script ends with `prefs`, which prints the preferences that the loop then looks for,
    // each with the value 1.
    const std::string shown = app.Run(first);
    for (const char* flag : {"tournament_tutorial_p1 1", "tournament_tutorial_p2 1", "register_tournament_tutorial 1"})
        EXPECT_THAT(shown, HasSubstr(flag));

    // The free round that was played is entered again, once.
    const std::string again =
        app.Run(toTheLobby + "wait 2\nscreens\n" + playARound("ENTER AGAIN!", "Tournament Buy-in Limit", "OK") +
                "until TournamentLobby\nwait 5\nscreens\n");
    // The second run uses the same data folder. "TutorialOverlay" is part of both
    // TournamentTutorialOverlay and PostGameTutorialOverlay, so one check covers both in the
    // screens listed before and after the round.
    EXPECT_THAT(again, Not(HasSubstr("TutorialOverlay")));
}

} // namespace
