/*
 * Checks the daily wheel from the backend's reply to the coins in the wallet: where it stops, that
 * it pays once, how the streak grows and what follows it on screen. Tests stage a wheel that is
 * due, launch the app, wait for the screen and collect through CollectTwice. Later days come from
 * moving the clock and calling UpdateMode on the top bar. Replaced replies show what is still paid
 * and displayed when fields cannot be read. StreakOrbs is tested by itself, without the app.
 */
#include "core/Format.h"
#include "lobby/topbar/TopBarHUD.h"
#include "meta/daily/FreeSpinOverlay.h"
#include "meta/daily/StreakOrbs.h"
#include "player/PlayerDataManager.h"
#include "sandbox/Sandbox.h"
#include "shell/support/Extension.h"
#include "tests/support/AppTest.h"

namespace {

using namespace testing;

class DailyWheelJourney : public AppTest {
protected:
    // Takes the reply to the latest DAILY_BONUS request, so one must have been sent before.
    Json LastReward() { return pilot.Backend().Sent("DAILY_BONUS").back().reply["data"]["rewardData"]; }
    uint64_t BackendCoins() { return pilot.Backend().CurrentPlayer().coins; }
    static uint64_t Coins() { return PlayerDataManager::Instance()->Coins(); }

    static std::string AmountUnderThePointer() {
        const Node screen = FreeSpinOverlay::Exist()->GetNode();
        // Twelve segments of 30 degrees make the circle. Rounding absorbs a small offset, and
        // adding 12 before the second remainder brings negative turns into range: -90 gives -3,
        // then 9, while 750 gives 25, then 1.
        const long segment = (std::lround(screen.Get<Node>("m_spinWheel").Rotation() / 30) % 12 + 12) % 12;
        return Label(screen.Get<std::vector<Node>>("m_wheelValueTexts").at(segment)).Text();
    }

    // The wheel must already be up, since the wait reads it through Exist(). The second tap uses
    // TryTap because the button may be gone, and the callers' coin checks would show a prize paid
    // twice.
    void CollectTwice() {
        pilot.Until("the wheel has stopped",
                    [] { return FreeSpinOverlay::Exist()->GetNode().Get<Node>("m_collectPanel").ActiveSelf(); });
        pilot.Tap("FreeSpinOverlay.m_claimBtn");
        pilot.TryTap("FreeSpinOverlay.m_claimBtn");
    }
};

TEST_F(DailyWheelJourney, TheWheelLandsOnThePrizePaysOnceAndTheStreakGrowsTheNextDay) {
    pilot.Stage(R"({"sandbox": {"dailyWheel": {"due": true, "days": 2}}})");
    pilot.LaunchAndLoad();
    // The streak is staged at two days, so the first wheel shows day 3 and the one after the clock
    // moves shows day 4.
    for (const int day : {3, 4}) {
        pilot.Until("DAILY BONUS");
        CollectTwice();
        EXPECT_EQ(AmountUnderThePointer(), Extension::ConvertToSymbol(LastReward()["prizeValue"]));
        EXPECT_TRUE(pilot.Sees(" x " + std::to_string(day) + " ="));
        EXPECT_EQ(Coins(), BackendCoins());
        pilot.Until("ENTRIES MULTIPLIER");
        pilot.Wait(1);
        EXPECT_TRUE(pilot.Sees("SweepstakesItem"));
        pilot.Tap("CONTINUE");
        pilot.UntilGone("FreeSpinOverlay");
        if (day == 4) break;
        // 1440 minutes are one full day. The app stays open, so UpdateMode is called to bring up
        // the new day's wheel.
        pilot.Stage(R"({"clock": {"skipMinutes": 1440}})");
        TopBarHUD::Instance()->UpdateMode();
    }
}

TEST_F(DailyWheelJourney, AGoldVipOpensTheirBriefcaseAndOnlyThenAHeldLinkRuns) {
    pilot.Stage(R"({"sandbox": {"dailyWheel": {"due": true},
                                "grant": {"cur10": [{"type": "VIP", "metal": "GOLD", "days": 7}]}}})");
    pilot.Launch();
    pilot.Until("LoadingOverlay");
    // The link arrives while the game is still loading, so it has to be held until the briefcase
    // has been collected.
    pilot.Link("brivanacasino://?action=opensettings");
    pilot.UntilGone("LoadingOverlay");
    pilot.Until("WELCOME BACK!");
    pilot.Tap("PromptVIPOverlay.okayButton");
    for (int reward = 0; reward < 3; ++reward) {
        pilot.Until("NEXT");
        pilot.Tap("NEXT");
    }
    EXPECT_FALSE(pilot.Sees("SettingsOverlay"));
    pilot.Tap("GachaOverlay.collectButton");
    pilot.Until("SettingsOverlay");
    // The wheel lies over it, and the back key moves nothing under the wheel.
    pilot.Back();
    pilot.Wait(0.5);
    EXPECT_TRUE(pilot.Sees("SettingsOverlay"));
    CollectTwice();
    // The first factor is the day of the streak, as in the test above. The second one appears
    // here, where the player holds a gold pass.
    EXPECT_TRUE(pilot.Sees(" x 1 x 4 ="));
    EXPECT_EQ(Coins(), BackendCoins());
}

// The wheel pays its prize once: it sets no balance after, which would drop what another reply paid meanwhile.
TEST_F(DailyWheelJourney, ACreditThatLandsJustAfterTheWheelsIsKept) {
    pilot.Stage(R"({"sandbox": {"dailyWheel": {"due": true}}})");
    pilot.LaunchAndLoad();
    pilot.Until("DAILY BONUS");
    CollectTwice();
    pilot.Wait(0.5);
    // Another reply pays, as the backend first and then the app take it.
    pilot.Stage(R"({"sandbox": {"grant": {"cur3": 5000}}})");
    PlayerDataManager::Instance()->Credit(5000);
    // Long enough for the wheel to finish closing, so that a balance written late would be seen to
    // undo the 5000.
    pilot.Wait(3);
    EXPECT_EQ(Coins(), BackendCoins());
    EXPECT_EQ(TopBarHUD::Instance()->m_coinsText.Text(), Grouped(BackendCoins()));
    EXPECT_EQ(PlayerDataManager::Instance()->Diamonds(), pilot.Backend().CurrentPlayer().diamonds);
}

TEST_F(DailyWheelJourney, AMalformedReplyStillClosesAndItsPrizeOutlivesTheScreen) {
    // The reply has a multiplier that is text, a prize list of bare numbers and no prizeValue.
    // Only totalPrize decides the payment, so the wallet grows by 10 and not by the 777 of cur3.
    pilot.Stage(R"({"marketing": {"settings": {"ShouldDisplaySweepstakes": false}},
                   "sandbox": {"dailyWheel": {"due": true}, "fault": {"route": "DAILY_BONUS", "body": {"status": true,
                       "data": {"status": true, "rewardData": {"prizeList": [5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5],
                                                               "multiplier": "x2", "cur3": 777, "totalPrize": 10}}}}}})");
    const uint64_t before = BackendCoins();
    pilot.LaunchAndLoad();
    pilot.Until("DAILY BONUS");
    CollectTwice();
    EXPECT_EQ(Coins(), before + 10);
    // By now the screen has closed itself, and the second check of the coins shows that the prize
    // did not go with it.
    pilot.Wait(1.2);
    EXPECT_FALSE(FreeSpinOverlay::Exist());
    EXPECT_EQ(Coins(), before + 10);
}

// A day of the streak that cannot be read leaves the wheel unshown, since its sum would be another, and says that the
// prize is pending; the streak goes on. One of the entries' streak leaves their page unshown and the player's own.
TEST_F(DailyWheelJourney, ADayThatCannotBeReadShowsNoOtherSumAndTheStreakGoesOn) {
    pilot.Stage(R"({"sandbox": {"dailyWheel": {"due": true, "days": 2}}})");
    pilot.LaunchAndLoad();
    pilot.Until("DAILY BONUS");
    CollectTwice();
    pilot.Until("ENTRIES MULTIPLIER");
    pilot.Tap("CONTINUE");
    pilot.UntilGone("FreeSpinOverlay");
    const auto multiplier = [] {
        return ToJson(PlayerDataManager::Instance()->DisplayEntries().at(0).entriesMultiplier);
    };
    const Json before = multiplier();
    EXPECT_EQ(before, 3);

    // Text, a negative number, a number beyond the range of a float and text that only resembles a
    // multiplier. The inner quotes belong to the values, so they enter the reply as JSON strings.
    for (const char* day : {R"("lots")", "-4321", "1e39", R"("x1.5")"}) {
        pilot.Stage(
            Json::parse(Format(R"({{"clock": {{"skipMinutes": 1440}}, "sandbox": {{"fault": {{"route": "DAILY_BONUS",
            "set": {{"/data/rewardData/multiplier": {0}, "/data/rewardData/entriesMultiplier": {0}}},
            "applied": true}}}}}})",
                               day)));
        TopBarHUD::Instance()->UpdateMode();
        pilot.Until(FreeSpinOverlay::pendingMessage);
        // The overlay may exist as long as it is not active, so both are asked.
        EXPECT_FALSE(FreeSpinOverlay::Exist() && FreeSpinOverlay::Exist()->IsActive()) << day;
        EXPECT_FALSE(pilot.Sees(" x 1 =")) << day;
        pilot.Tap("OK");
        pilot.UntilGone("PromptOverlay");
        EXPECT_EQ(multiplier(), before) << day;
    }

    // The day is read, the entries' is not: the wheel shows the streak's own sum, and no page of entries follows.
    pilot.Stage(R"({"clock": {"skipMinutes": 1440}, "sandbox": {"fault": {"route": "DAILY_BONUS",
        "set": {"/data/rewardData/entriesMultiplier": "lots"}, "applied": true}}})");
    TopBarHUD::Instance()->UpdateMode();
    pilot.Until("DAILY BONUS");
    CollectTwice();
    // The streak stood at 3, and the four unreadable days counted as 4 to 7 in the backend, so
    // this wheel is day 8.
    EXPECT_TRUE(pilot.Sees(" x 8 ="));
    pilot.UntilGone("FreeSpinOverlay");
    EXPECT_FALSE(pilot.Sees("ENTRIES MULTIPLIER"));
}

TEST(StreakOrbs, ShowTheDaysAroundTodayAndEndAtTheTenth) {
    // Each row has five orbs. On day 6 the gap still hides x8 and x9; from day 7 the rest fits
    // without it. Day 12 lies past the tenth, so the last five are all behind and none is marked
    // as today.
    const std::pair<int, const char*> cases[] = {{1, "[x1] x2 x3 ... x10 "},
                                                 {3, "(x2) [x3] x4 ... x10 "},
                                                 {6, "(x5) [x6] x7 ... x10 "},
                                                 {7, "(x6) [x7] x8 x9 x10 "},
                                                 {12, "(x6) (x7) (x8) (x9) (x10) "}};
    constexpr std::array marks{"({}) ", "[{}] ", "{} "};
    // Indexed by the number of orb.when, so the order must stay past, today, later.
    for (const auto& [today, expected] : cases) {
        std::string shown;
        for (const StreakOrb& orb : StreakOrbs(today))
            shown += Text::Replace(marks[static_cast<size_t>(orb.when)], "{}", orb.multiplier);
        EXPECT_EQ(shown, expected);
    }
}

} // namespace
