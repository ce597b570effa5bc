/*
 * Checks that a level-up is paid and shown once, whatever the order of opening, closing and
 * queueing, and that the popups behind it follow one another. Most tests open an overlay directly
 * with made-up rewards, tap through it with the pilot, and compare the player's coins, diamonds,
 * tier or booster dates with values taken beforehand. cur3 is paid as coins and cur4 as diamonds.
 */
#include "core/Format.h"
#include "engine/world/Clock.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "player/levels/LevelUpOverlay.h"
#include "player/levels/PromptVIPOverlay.h"
#include "player/levels/SpecialOfferOverlay.h"
#include "tests/support/AppTest.h"

namespace {

using namespace testing;

class LevelUpJourney : public AppTest {
protected:
    // The player is fetched after loading, so the balances a test notes at its start are those of
    // a signed-in player.
    LevelUpJourney() {
        pilot.LaunchAndLoad();
        player = PlayerDataManager::Instance();
    }

    Weak<PlayerDataManager> player;
};

TEST_F(LevelUpJourney, QueuedLevelUpsShowOneAtATimeHoweverOftenTheQueueIsStarted) {
    const uint64_t coins = player->Coins();
    const int diamonds = player->Diamonds();
    // The amounts are chosen so that the totals give a mistake away: 111, 222 and 444 make 777,
    // and 1, 2 and 4 make 7, so a reward lost or paid twice changes both.
    player->AddLevelUpToQueue({.cur3 = 111, .cur4 = 1, .newLevel = 901}, {}, {});
    player->AddLevelUpToQueue({.cur3 = 222, .cur4 = 2, .newLevel = 902}, {}, {});
    player->StartRoutine(player->StartLevelUpQueue());
    // The second start must not run beside the first, and the popup opened directly below has to
    // wait its turn too, since 903 is expected last.
    player->StartRoutine(player->StartLevelUpQueue());
    LevelUpOverlay::Instance()->Open({.cur3 = 444, .cur4 = 4, .newLevel = 903}, {}, {});

    for (const char* level : {"901", "902", "903"}) {
        pilot.Until(std::string("level ") + level, [&] { return std::ranges::count(pilot.Texts(), level) > 0; }, 5);
        pilot.Tap("COLLECT");
    }
    pilot.UntilGone("LevelUpOverlay");
    EXPECT_EQ(player->Coins(), coins + 777);
    EXPECT_EQ(player->Diamonds(), diamonds + 7);
}

// The backend paid the level with the reply that brought it, so the back key must not drop the reward.
TEST_F(LevelUpJourney, TheRewardIsPaidOnceAndShownHoweverThePopupCloses) {
    for (const bool collected : {true, false}) {
        const uint64_t coins = player->Coins();
        const int diamonds = player->Diamonds();
        LevelUpOverlay::Instance()->Open({.cur3 = 111, .cur4 = 2, .newLevel = 2}, {}, {});
        pilot.Until("LevelUpOverlay");
        if (collected)
            pilot.Tap("COLLECT");
        else
            pilot.Back();
        pilot.UntilGone("LevelUpOverlay");
        // Leaves time for a second payment, or for a counter still running, to show in the checks
        // that follow.
        pilot.Wait(3);
        EXPECT_EQ(player->Coins(), coins + 111) << collected;
        EXPECT_EQ(player->Diamonds(), diamonds + 2) << collected;
        EXPECT_EQ(TopBarHUD::Instance()->m_coinsText.Text(), Grouped(player->Coins())) << collected;
    }
}

TEST_F(LevelUpJourney, ClosingAgainDoesNotRestartTheChainOrShowThePopup) {
    const DateTime running = Clock::UtcNow().AddHours(5);
    player->SetDropBoosterExpirationDate(running);
    player->SetPlayerTier("standard");
    // Two gifts are on offer, but the offer grants the drop booster alone: the diamond date must
    // still lie in the past at the end.
    const LevelUpOverlay::Boosters boosters{.drop = {{.boostDurationHours = 2}},
                                            .diamond = {{.boostDurationHours = 9}}};
    LevelUpOverlay::Instance()->Open({.newLevel = 20, .nextPlayerTier = "highLimit"}, boosters, {});
    pilot.Tap("COLLECT");
    pilot.Wait(0.5);
    // Closes the popup again half a second after COLLECT has begun to close it. A chain restarted
    // here would bring a second offer, which is looked for further down.
    LevelUpOverlay::Instance()->Close();
    pilot.Until("HIGH LIMIT");
    // The popup object may outlive its closing while the chain runs, but it has to stay fully
    // transparent until it is gone.
    pilot.Until("the popup has gone", [] {
        const auto popup = LevelUpOverlay::Exist();
        EXPECT_TRUE(!popup || popup->CanvasGroup().Alpha() == 0);
        return !popup;
    });

    pilot.Tap("AWESOME!");
    pilot.UntilGone("PlayerTierUpPopupOverlay");
    pilot.Tap("SpecialOfferOverlay.freeBtn");
    pilot.Wait(2);
    EXPECT_FALSE(pilot.Sees("SpecialOfferOverlay"));
    EXPECT_EQ(player->PlayerTier(), "highLimit");
    // A booster still running is extended from its old end, so 5 hours plus 2 gives 7. The stored
    // date is the base, which allows an exact comparison.
    EXPECT_EQ(player->DropBoosterExpirationDate(), running.AddHours(2));
    EXPECT_LT(player->DiamondBoosterExpirationDate(), Clock::UtcNow());
}

TEST_F(LevelUpJourney, AnExpiredBoosterStartsFromNowAndAnOfferWithoutAGiftOnlyCloses) {
    SpecialOfferOverlay::Instance()->Open();
    pilot.Tap("SpecialOfferOverlay.freeBtn");
    pilot.UntilGone("SpecialOfferOverlay");
    EXPECT_THAT(pilot.Events(), Not(Contains(HasSubstr("Booster Hours"))));

    // With a gift attached, leaving by the buy button grants it as well.
    SpecialOfferOverlay::Instance()->OpenWithGift({.exp = {{.boostDurationHours = 3}}});
    pilot.Tap("SpecialOfferOverlay.buyBtn");
    // The expired booster counts from the moment of the grant, which the test cannot know exactly;
    // 0.001 hours allows 3.6 seconds.
    EXPECT_NEAR((player->XPBoosterExpirationDate() - Clock::UtcNow()).TotalHours(), 3, 0.001);
    EXPECT_THAT(pilot.Events(), Contains(HasSubstr("2x EXP Booster Hours")));
}

TEST_F(LevelUpJourney, TheVipPromptCallsBackOnceWhateverTheMetal) {
    // NONE has no briefcase of its own and falls back to the bronze one.
    for (const auto& [metal, caption] :
         {std::pair{VIPType::GOLD, "GOLD BRIEFCASE"}, {VIPType::NONE, "BRONZE BRIEFCASE"}}) {
        int calls = 0;
        PromptVIPOverlay::Instance()->Open("WELCOME BACK!", metal, 4, [&] { ++calls; });
        pilot.Until(caption);
        pilot.Tap("OKAY");
        // A second tap while the prompt closes must not call back again. Waiting until it has gone
        // also keeps the captured counter alive for as long as the callback could run.
        pilot.TryTap("OKAY");
        pilot.UntilGone("PromptVIPOverlay");
        EXPECT_EQ(calls, 1);
    }
}

} // namespace
