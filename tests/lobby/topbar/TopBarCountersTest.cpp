/*
 * Checks the counters of the top bar over time: a test changes the player's figures or spawns a
 * reward, waits, and reads what the labels show. The waits are set against the length of flights,
 * turns and toasts, so a change to those timings moves the expected values. Rewards fly as pooled
 * icons in the FlyInLayer, and an icon counts as in flight while it is active.
 */
#include "core/Text.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/rewards/AnimationObject.h"
#include "lobby/topbar/rewards/FlyInLayer.h"
#include "lobby/topbar/rewards/ToastNotification.h"
#include "shell/startup/GameLoader.h"
#include "tests/lobby/topbar/TopBarTest.h"
#include "tutorials/PostGameTutorialOverlay.h"

class TopBarCounters : public TopBarTest {
protected:
    // The commas must go first, because std::stoull stops at the first one and would read "1,500"
    // as 1.
    uint64_t ShownCoins() const { return std::stoull(Text::Replace(bar->m_coinsText.Text(), ",", "")); }
    std::string TimeLeft(const char* field) const { return Label(Part(field).Get<Node>("timeText")).Text(); }

    static Weak<FlyInLayer> FlyIns() { return GameLoader::Instance()->GetNode().GetComponentInChildren<FlyInLayer>(); }
    static auto InFlight() {
        return std::ranges::count_if(FlyIns()->GetNode().GetComponentsInChildren<AnimationObject>(),
                                     [](const auto& icon) { return icon->IsActive(); });
    }
};

TEST_F(TopBarCounters, ARiseWaitsForItsCoinsAndNeverWraps) {
    const uint64_t before = player->Coins();
    // More than 32 bits can hold, so a narrower type anywhere on the way to the label would show.
    const uint64_t win = 6'000'000'000;
    player->AddCoins(win);
    // The player already owns the win, but the label must hold the old figure until the coins
    // arrive.
    bar->SpawnCoinFromPosition({0, -3}, win);

    pilot.Wait(0.95);
    EXPECT_EQ(InFlight(), 10);
    EXPECT_EQ(ShownCoins(), before);
    pilot.Wait(0.55);
    // The counter is now about three quarters of the way up, give or take 5 percent of the win,
    // which is 300 million.
    EXPECT_NEAR(ShownCoins(), before + win * 0.75, win * 0.05);
    // Coins added during the rise must raise its goal, so the end is the win plus 7.
    player->AddCoins(7);
    pilot.Wait(0.6);
    EXPECT_EQ(ShownCoins(), before + win + 7);
    EXPECT_EQ(InFlight(), 0);

    // The figures are unsigned, so a fall that wrapped below zero would show as a huge number and
    // fail the check below.
    player->MinusCoins(win);
    pilot.Wait(0.1);
    EXPECT_LT(ShownCoins(), before + win);
}

TEST_F(TopBarCounters, CoinsLandOnTheCounterAndAreUsedAgain) {
    const Node pool = FlyIns()->m_coinPool->GetNode();
    bar->SpawnCoinFromPosition({3, -3}, 1);
    pilot.Wait(1.1);
    const Vector2 icon = bar->coinContainerObject.Get<Node>("icon").Position();
    EXPECT_LT((pool.Child(0).Position() - icon).Length(), 0.01);

    // Two spawns at once need twenty icons. The second round must find them idle again, so the
    // pool may not grow beyond that.
    for (int round = 0; round < 2; ++round) {
        bar->SpawnCoinFromPosition({}, 250'000);
        bar->SpawnCoinFromPosition({}, 250'000);
        pilot.Wait(2.1);
        EXPECT_EQ(pool.ChildCount(), 20);
    }
}

TEST_F(TopBarCounters, EntriesTakeTurns) {
    // A reference to the player's own records, so the changes below reach the counter without
    // being handed over.
    auto& records = player->Player().entries;
    records.assign(2, {});
    records[0].totalEntries = 1200;
    records[0].entriesMultiplier = 3;
    records[1].totalEntries = 45;
    const Node counter = Part("dailyEntriesContainerObject");
    const auto shown = [&] {
        return Label(counter).Text() + " " + Label(counter.Get<Node>("m_dailyEntriesMuliplier")).Text();
    };

    bar->UpdateDailyEntries();
    pilot.Wait(9.8);
    EXPECT_EQ(shown(), "1,200 x3");
    // The turn is due after 10 seconds. At 10.2 the image is partly flipped, and at 11.2 the
    // second record is up.
    pilot.Wait(0.4);
    EXPECT_GT(counter.Get<Node>("m_dailyEntriesImage").Flip().x, 45);
    pilot.Wait(1);
    // The second record has no multiplier set, and the one shown remains that of the first.
    EXPECT_EQ(shown(), "45 x3");
    pilot.Wait(10);
    EXPECT_EQ(shown(), "1,200 x3");

    // A turn falls due while there are no records, so it must cope with an empty list before the
    // update shows the defaults.
    records.clear();
    pilot.Wait(10);
    bar->UpdateDailyEntries();
    EXPECT_EQ(shown(), "0 x1");
}

TEST_F(TopBarCounters, BoostersAndVipCountDown) {
    const DateTime now = Clock::UtcNow();
    // Above 24 hours the days are rounded up: 74 hours are 3 days and 2 hours, and read "4 DAYS".
    // From there down it shows hours and minutes, with the started minute dropped. A moment has
    // passed since now was taken, so 307 minutes read 5:06 and not 5:07.
    const std::pair<DateTime, const char*> cases[] = {
        {now.AddHours(74), "4 DAYS"},  {now.AddHours(25), "2 DAYS"}, {now.AddHours(24), "23:59"},
        {now.AddMinutes(307), "5:06"}, {now.AddSeconds(45), "0:00"},
    };
    for (const auto& [expiry, expected] : cases) {
        player->SetXPBoosterExpirationDate(expiry);
        bar->UpdateXPBooster(now);
        EXPECT_EQ(TimeLeft("m_expBooster"), expected);
    }

    const Node lock = Part("vipButton").Get<Node>("vipLock");
    player->SetVIPMetal(VIPType::SILVER);
    player->SetVIPExpirationDate(now.AddSeconds(4));
    bar->UpdateVIP(now);
    // Updating twice must end like updating once: the banner is up at 3.5 seconds, gone at 4.5,
    // and the lock is back at 5.5.
    bar->UpdateVIP(now);
    pilot.Wait(3.5);
    EXPECT_TRUE(Shows("m_vipBanner"));
    EXPECT_FALSE(lock.ActiveSelf());
    pilot.Wait(1);
    EXPECT_FALSE(Shows("m_vipBanner"));
    pilot.Wait(1);
    EXPECT_TRUE(lock.ActiveSelf());
}

TEST_F(TopBarCounters, ToastsQueueAndOnlyThenDoTheirRewardsFly) {
    // The running booster doubles diamonds, which is why the toast for 10 reads "10 = 5 x 2".
    player->SetDiamondBoosterExpirationDate(Clock::UtcNow().AddHours(1));
    bar->SpawnDiamondWithToast(10);
    bar->SpawnEntryWithToast(30, 10, 3);
    bar->SpawnCoinWithToast(1500);

    pilot.Wait(0.9);
    EXPECT_TRUE(pilot.Sees("10 = 5 x 2"));
    // The first toast is still up, so its icons have to wait.
    EXPECT_EQ(InFlight(), 0);
    pilot.Wait(2);
    EXPECT_EQ(InFlight(), 10);
    pilot.Wait(1);
    EXPECT_TRUE(pilot.Sees("30 = 10 x 3"));

    // Hiding the entries toast early brings the next one in the queue at once.
    bar->HideToast();
    pilot.Wait(0.1);
    EXPECT_TRUE(pilot.Sees("COINS EARNED"));
    pilot.Wait(3.6);
    EXPECT_FALSE(pilot.Sees("EARNED"));
}

TEST_F(TopBarCounters, AToastHeldByATutorialIsReleasedWhenThatEnds) {
    const auto tutorial = PostGameTutorialOverlay::Instance();
    tutorial->isOnTutorial = true;
    bar->SpawnGenericToast("5", "SAMPLE", {}, "cur2", -1);
    bar->SpawnCoinWithToast(1500);
    // The toast stays up well beyond its usual time, and the one for coins waits behind it until
    // the tutorial flag is cleared.
    pilot.Wait(6);
    EXPECT_TRUE(pilot.Sees("SAMPLE"));

    tutorial->isOnTutorial = false;
    pilot.Until("COINS EARNED");
}
