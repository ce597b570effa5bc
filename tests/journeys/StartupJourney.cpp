/*
 * Plays the start, the interruption and the end of a session against the running app. A test
 * stages a clock skip or a backend reply first, then launches, starts the game again or returns
 * focus, and lets the pilot wait while the routines run. Results are read from the event log, the
 * screens on show and the stored player and profile, so the staging has to come before the action
 * that consumes it.
 */
#include "backend/AWSController.h"
#include "engine/world/Clock.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "services/links/DeepLinkManager.h"
#include "shell/startup/GameLoader.h"
#include "shell/support/Profile.h"
#include "tests/support/AppTest.h"
#include "tutorials/MainLobbyTutorialOverlay.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class StartupJourney : public AppTest {
protected:
    // Focus goes before the clock moves, so that the skipped minutes count as time spent away; the
    // return of focus then sets off the handling of the absence.
    void StayAway(double minutes) {
        pilot.SetFocus(false);
        pilot.Stage({{"clock", {{"skipMinutes", minutes}}}});
        pilot.SetFocus(true);
    }
    /// As the login does.
    void StartGameAgain() {
        // StartGame hands back a routine, so it does nothing until a loader runs it. The half
        // second afterwards gives it time to get through its requests.
        GameLoader::Instance()->StartRoutine(GameLoader::Instance()->StartGame());
        pilot.Wait(0.5);
    }
    void StageDailyReward(const char* data) {
        // The outer status says that the request went through. The reward's own status lies inside
        // `data`, and it is that one which the cases vary.
        const Json body{{"status", true}, {"data", Json::parse(data)}};
        pilot.Stage({{"sandbox", {{"fault", {{"route", "DAILY_BONUS"}, {"body", body}}}}}});
    }
    // The name is matched as a prefix without its closing quote, so a longer event name that
    // begins the same way would be counted too.
    ptrdiff_t CountEvents(const std::string& name) const {
        return std::ranges::count_if(pilot.Events(), [&](const std::string& line) {
            return line.starts_with(R"(marketing event {"name":"brivanacasino.)" + name);
        });
    }
};

TEST_F(StartupJourney, TheStreakBreaksAfterTwoDaysAndLoadingEndsOncePerStart) {
    pilot.LaunchAndLoad();
    EXPECT_TRUE(DeepLinkManager::AllowedToProcessDeeplinkActions);
    // Launching has already ended the loading, so this second call must not log another event.
    GameLoader::Instance()->EndLoadingEvent();
    EXPECT_EQ(CountEvents("app.end_loading_screen"), 1);

    const auto player = PlayerDataManager::Instance();
    // The limit lies at two full days: 47.99 hours away keeps the streak at 5, while 49 hours puts
    // it back to 1.
    for (const auto [hoursAway, streak] : {std::pair(47.99, 5), {49, 1}}) {
        player->SetDailyLogin(5);
        player->SetLastLoginDate(Clock::UtcNow().AddHours(-hoursAway));
        StartGameAgain();
        EXPECT_EQ(player->DailyLogin(), streak);
    }
    // The 49-hour absence is the one that logs a broken streak, and it counts as 2 whole days.
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr(R"("previous_streak":5,"days_offline":2)")).Times(1));
    // One event from the launch and one from each of the two starts in the loop make 3.
    EXPECT_EQ(CountEvents("app.end_loading_screen"), 3);
}

TEST_F(StartupJourney, LoadingEndsWhenTheLobbyTutorialDoes) {
    pilot.LaunchAndLoad();
    MainLobbyTutorialOverlay::Instance()->SetActive(true);
    StartGameAgain();
    // The launch logged this one. The second start adds nothing while the tutorial is active, and
    // skipping the tutorial brings the count to 2.
    EXPECT_EQ(CountEvents("app.end_loading_screen"), 1);
    MainLobbyTutorialOverlay::Instance()->SkipTutorial();
    pilot.Until("the end of loading", [&] { return CountEvents("app.end_loading_screen") == 2; });
}

TEST_F(StartupJourney, TheDailyRewardIsClaimedOnceWhenDueAndABadReplyChangesNothing) {
    pilot.LaunchAndLoad();
    const auto player = PlayerDataManager::Instance();
    player->SetEntries({FromJsonText<PlayerDataManager::Entries>(R"({"shortCode": "DAILY"})")});
    const auto multiplier = [&] { return player->GetEntryFromShortCode("DAILY").entriesMultiplier.Number(); };
    const auto claimTwice = [&] {
        // The count is taken as a difference, so requests from earlier cases do not matter. Both
        // routines start before any waiting, which lets the second caller overlap the first.
        const size_t before = pilot.Backend().Sent("DAILY_BONUS").size();
        for (int caller = 0; caller < 2; ++caller)
            GameLoader::Instance()->StartRoutine(GameLoader::Instance()->GetDailyLoginReward(false));
        pilot.Wait(0.5);
        return pilot.Backend().Sent("DAILY_BONUS").size() - before;
    };
    EXPECT_EQ(claimTwice(), 0u);

    // The order matters: the first case sets the multiplier to 3, and the later ones must leave it
    // there, whether the text has no number, the status is false or the reward is absent.
    const std::pair<const char*, bool> cases[] = {
        {R"({"status": true, "rewardData": {"prizeList": [1], "entriesMultiplier": "3x"}})", true},
        {R"({"status": true, "rewardData": {"prizeList": [1], "entriesMultiplier": "manyx"}})", true},
        {R"({"status": false, "rewardData": {"entriesMultiplier": "4x"}})", false},
        {R"({"status": true})", false},
    };
    for (const auto& [data, isGranted] : cases) {
        // A claim dated yesterday makes the reward due again, which the case before may have used
        // up.
        player->SetFreeSpinClaimed(Clock::Now().AddDays(-1));
        StageDailyReward(data);
        EXPECT_EQ(claimTwice(), 1u) << data;
        EXPECT_EQ(player->FreeSpinClaimed().Date() == Clock::Now().Date(), isGranted) << data;
        EXPECT_EQ(multiplier(), 3) << data;
    }
}

TEST_F(StartupJourney, OnlyAVipIsWelcomedBackAndWithTheirOwnMetalWhenTheReplyNamesNone) {
    pilot.LaunchAndLoad();
    const auto player = PlayerDataManager::Instance();
    player->SetVIPMetal(VIPType::SILVER);
    player->SetVIPStartDate(Clock::UtcNow().AddDays(-3));
    // A membership that ran out yesterday comes first and must bring no overlay; the one with four
    // days left does, and its overlay stays up for the text checks below.
    for (const int daysLeft : {-1, 4}) {
        player->SetVIPExpirationDate(Clock::UtcNow().AddDays(daysLeft));
        player->SetFreeSpinClaimed(Clock::Now().AddDays(-1));
        StageDailyReward(R"({"status": true, "rewardData": {"vip": {"vipMetal": 0, "briefcaseAwardList": [{}]}}})");
        StartGameAgain();
        EXPECT_EQ(pilot.Sees("PromptVIPOverlay"), daysLeft > 0);
    }
    for (const char* text : {"WELCOME BACK!", "SILVER BRIEFCASE", "DAY 3"})
        EXPECT_TRUE(pilot.Sees(text)) << text;
}

TEST_F(StartupJourney, TheLastOfSeveralBriefcasesFromTheLoginEndsTheLoading) {
    pilot.LaunchAndLoad();
    MainLobbyTutorialOverlay::Instance()->SetActive(true); // It keeps the loading from ending otherwise.
    StartGameAgain();
    GameLoader::Instance()->RewardNextVIPBriefcase(1, -1, {{}, {}}, true);
    // Collecting the first briefcase must not end the loading, so the count is still 1 when the
    // second is skipped. It reaches 2 after the last collect.
    for (int briefcase = 0; briefcase < 2; ++briefcase) {
        pilot.Tap("SKIP");
        EXPECT_EQ(CountEvents("app.end_loading_screen"), 1);
        pilot.Tap("GachaOverlay.collectButton");
    }
    pilot.Until("the end of loading", [&] { return CountEvents("app.end_loading_screen") == 2; });
}

TEST_F(StartupJourney, AShortAbsenceKeepsTheSceneAndItsSubscriptionsAndALongOneReloads) {
    pilot.LaunchAndLoad();
    // This handle is kept to tell whether the scene survived: it turns false once the loader it
    // refers to is gone.
    const auto loader = GameLoader::Instance();
    const auto gateway = AWSController::Instance();
    gateway->StartRoutine(
        gateway->SubscribeAsync(R"({"query": "subscription { onNotice(pk: \"x\") { pk } }"})", "onNotice", {}));
    pilot.Wait(0.5);
    pilot.SetFocus(false);
    EXPECT_EQ(pilot.Backend().SubscriptionCount(), 0u);
    // 359 minutes is one short of the six-hour limit, so the loader lives on and the subscription
    // dropped with the focus is made again. Exactly 360 minutes reloads.
    StayAway(6 * 60 - 1);
    pilot.Wait(1);
    EXPECT_TRUE(loader);
    EXPECT_EQ(pilot.Backend().SubscriptionCount(), 1u);

    StayAway(6 * 60);
    EXPECT_FALSE(loader);
    // The stored mode names a screen that the new scene does not have yet.
    Profile::SetGameMode(GameMode::BingoMainMenu);
    StayAway(1);
    EXPECT_FALSE(pilot.Sees("BingoLobby"));
    pilot.Until("MainLobbyOverlay");
}

TEST_F(StartupJourney, ComingBackReopensTheLobbyThatThePlayerWasIn) {
    pilot.LaunchAndLoad();
    const std::pair<GameMode, const char*> cases[] = {{GameMode::BingoMainMenu, "BingoLobby"},
                                                      {GameMode::TournamentLobby, "TournamentLobby"},
                                                      {GameMode::SweepstakesHistory, "SweepstakesLobby"}};
    // SweepstakesHistory has no screen of its own to return to here; it leads back to the
    // sweepstakes lobby.
    for (const auto& [mode, screen] : cases) {
        Profile::SetGameMode(mode);
        StayAway(6);
        EXPECT_TRUE(pilot.Sees(screen)) << screen;
    }
}

TEST_F(StartupJourney, GamesThatGoOnWithoutThePlayerAreLeftAfterAnAbsence) {
    pilot.LaunchAndLoad();
    // Ordinary slots are kept even after 16 minutes. A tournament or a featured machine is left
    // from 15 minutes on, and bingo from 7.
    const struct {
        GameMode mode;
        int tournament;
        bool featured;
        double minutesAway;
        bool leaves;
    } cases[] = {
        {GameMode::Slots, 0, false, 16, false}, {GameMode::Slots, 1, false, 14, false},
        {GameMode::Slots, 1, false, 15, true},  {GameMode::Slots, 0, true, 15, true},
        {GameMode::Bingo, 0, false, 6, false},  {GameMode::Bingo, 0, false, 7, true},
    };
    for (const auto& [mode, tournament, featured, minutesAway, leaves] : cases) {
        Profile::SetGameMode(mode);
        Profile::SetOnTournament(tournament);
        Profile::OnFeaturedMachine = featured;
        StayAway(minutesAway);
        EXPECT_EQ(pilot.Sees("LoadingOverlay"), leaves) << EnumName(mode) << " after " << minutesAway;
        // The overlay is the sign of leaving, so it has to be gone before the next case looks for
        // it.
        pilot.UntilGone("LoadingOverlay");
    }
}

TEST_F(StartupJourney, QuittingLeavesTheTournamentAndRecordsTheMinutesPlayed) {
    pilot.LaunchAndLoad();
    Profile::SetOnTournament(1);
    pilot.Stage(R"({"clock": {"skipMinutes": 90}})");
    pilot.GetHost().ShutDown();
    EXPECT_EQ(Profile::GetOnTournament(), 0);
    // The minutes are matched as far as the decimal point, because the time played before the skip
    // adds a fraction to the 90.
    EXPECT_THAT(pilot.Events(),
                Contains(AllOf(HasSubstr("app.application_quit"), HasSubstr(R"("sessionLengthMinutes":"90.)"))));
}

} // namespace
