/*
 * Journeys through gifts and briefcases, checking that what a reward shows, what the wallet gains
 * and what the backend holds agree. Some open the overlays with contents made up in the test,
 * others have the backend grant a gift. The cases include a gift won in the middle of a spin,
 * rewards that cannot be read, a reply that comes after the screen was closed, and a wallet too
 * full to take the gift.
 */
#include "meta/briefcases/GachaOverlay.h"
#include "meta/briefcases/legacy/MysteryGiftOverlay.h"
#include "meta/home/DesignHomeManager.h"
#include "sandbox/players/Levels.h"
#include "tests/support/SlotMachineTest.h"

#include <limits>

namespace {

using namespace testing;

class BriefcaseJourney : public SlotMachineTest {
protected:
    // Left empty so that a test can launch the app itself, after staging what the launch should
    // find.
    void SetUp() override {}
};

TEST_F(BriefcaseJourney, AMysteryGiftsCoinsOutlastTheSpinThatWonIt) {
    // One point short of leaving level 64, so the next experience gained is enough to level up.
    Stage(R"({"player": {"level": 64, "exp": )" + std::to_string(sandbox::ExperienceToLeave(64) - 1) + "}}");
    pilot.Stage(R"({"marketing": {"settings": {"LevelUpDoublePromptEnable": "false"}}})");
    pilot.LaunchAndLoad();
    Enter(Theme::SushiRoll);
    SlotsPlay::LevelUpToMysteryGift(pilot);
    EXPECT_TRUE(Machine()->IsInBonusOverlay());
    EXPECT_EQ(Coins(), BackendCoins());
    pilot.Tap("GachaOverlay.collectButton");
    pilot.UntilGone("MysteryGiftUnlockPopupOverlay");
    // An offer may come up meanwhile, so each poll also tries its free button.
    pilot.Until("the spin has ended", [&] {
        pilot.TryTap("SpecialOfferOverlay.freeBtn");
        return !Machine()->IsSpinning();
    });
    // Compared again now, because a spin that ended by restoring its own earlier balance would
    // wipe out the gift's coins.
    EXPECT_EQ(Coins(), BackendCoins());
    EXPECT_THAT(pilot.Backend().Sent("purchase/"), IsEmpty());
}

TEST_F(BriefcaseJourney, EveryKnownRewardIsCreditedThreeAtMostAreShownAndClosingCompletesOnce) {
    pilot.Stage(R"({"marketing": {"settings": {"IsIARCReview": true}}})");
    pilot.LaunchAndLoad();
    const auto player = PlayerDataManager::Instance();
    const uint64_t coins = Coins();
    const int diamonds = player->Diamonds();
    // The two cur4 items add 1 + 5 = 6 diamonds and the cur3 item 100 coins, credited by the
    // OpenBriefcase call before any screen is passed.
    const GachaOverlay::Contents contents{.items = {{.category = "furniture", .type = 25},
                                                    {.category = "cur3", .value = 100},
                                                    {.category = "collection", .index = 5},
                                                    {.category = "cur4", .value = 1},
                                                    {.category = "furniture", .type = 24, .index = 12},
                                                    {.category = "cur4", .value = 5}}};
    int completed = 0;
    GachaOverlay::Instance()->OpenBriefcase(-1, contents, [&] { ++completed; });
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(player->Diamonds(), diamonds + 6);
    for (const char* name : {"1 DIAMOND", "CHRISTMAS VASE"}) {
        pilot.Until("NEXT");
        EXPECT_THAT(pilot.Texts(), Contains(name));
        pilot.Tap("NEXT");
    }
    // The closing list leaves out rewards that were credited all the same, here the coins and the
    // 5 diamonds.
    EXPECT_THAT(pilot.Texts(), AllOf(Contains("1 diamond"), Not(Contains("100 coins")), Not(Contains("5 diamonds"))));
    pilot.Tap("GachaOverlay.collectButton");
    pilot.TryTap("GachaOverlay.collectButton");
    EXPECT_EQ(completed, 1);
}

// A piece whose type or index the reply spoilt is no other piece: read as 0 it gave the first of the first style.
TEST_F(BriefcaseJourney, APieceThatCannotBeReadIsNeitherGivenNorShown) {
    pilot.Stage(R"({"marketing": {"settings": {"IsIARCReview": true}}})");
    pilot.LaunchAndLoad();
    const auto home = DesignHomeManager::Instance();
    const auto first = std::pair(static_cast<FurnitureType>(0), static_cast<FurnitureClass>(0));
    const int held = home->GetFurnitureCount(first.first, first.second);
    const GachaOverlay::Contents contents{.items = {{.category = "furniture", .type = Count<int>::Unreadable()},
                                                    {.category = "furniture", .index = Count<int>::Unreadable()},
                                                    {.category = "collection", .type = Count<int>(-4321)},
                                                    {.category = "cur4", .value = 1}}};
    GachaOverlay::Instance()->OpenBriefcase(-1, contents, {});
    EXPECT_EQ(home->GetFurnitureCount(first.first, first.second), held);
    pilot.Until("1 DIAMOND");
    // The readable diamond is the only reward left to show, so there is nothing to go on to.
    EXPECT_FALSE(pilot.TryTap("NEXT"));
}

TEST_F(BriefcaseJourney, ARequestedGiftIsShownEvenIfTheScreenWasClosedAndARefusedOneIsExplained) {
    Stage(R"({"mysteryGifts": [10]})");
    pilot.LaunchAndLoad();
    // The reply takes 2 seconds, so the Close below comes before it.
    Stage(R"({"fault": {"route": "mystery-gift", "delay": 2}})");
    GachaOverlay::Instance()->OpenBriefcase(2, true, {});
    GachaOverlay::Instance()->Close();
    pilot.Until("NEXT");
    EXPECT_EQ(Coins(), BackendCoins());

    bool completed = false;
    // The one gift staged was used up by the first request, so this one is refused, yet the
    // callback still runs.
    GachaOverlay::Instance()->OpenBriefcase(2, true, [&] { completed = true; });
    pilot.Until("You will receive your mystery gift rewards at a later time.");
    EXPECT_TRUE(completed);
}

TEST_F(BriefcaseJourney, TheLevelBasedGiftFollowsTheLevel) {
    pilot.LaunchAndLoad();
    // The amount does not simply rise with the level: 101 gives less than 99.
    for (const auto [level, gift] : {std::pair(7, 1'500'000u), {99, 24'500'000u}, {101, 5'000'000u}}) {
        PlayerDataManager::Instance()->SetExperience(0, 100, level);
        const uint64_t before = Coins();
        MysteryGiftOverlay::Instance()->Open(false);
        EXPECT_EQ(Coins(), before + gift);
    }
    EXPECT_FALSE(GachaOverlay::Exist());
    MysteryGiftOverlay::Instance()->Close();
    pilot.UntilGone("MysteryGiftOverlay");

    // A gift that the wallet cannot take whole shows nothing of it, pays neither part, and stays owed.
    const auto player = PlayerDataManager::Instance();
    player->SetExperience(0, 100, 7);
    // Each case has room for one part only: first the diamonds are one below the int limit, then
    // the coins are one below the uint64_t limit, where 1.5M more would overflow.
    for (const auto& [coins, diamonds] :
         {std::pair(Coins(), std::numeric_limits<int>::max() - 1), {std::numeric_limits<uint64_t>::max() - 1, 0}}) {
        player->SetCoins(coins);
        player->SetDiamonds(diamonds);
        player->MysteryGifts() = {7};
        MysteryGiftOverlay::Instance()->Open(false);
        pilot.Wait(1);
        EXPECT_FALSE(MysteryGiftOverlay::IsShown()) << coins;
        EXPECT_THAT(pilot.Texts(), Not(Contains("1.5M"))) << coins;
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(player->Diamonds(), diamonds);
        EXPECT_THAT(player->MysteryGifts(), ElementsAre(7));
        pilot.Tap("PromptOverlay.okayButton");
    }
}

} // namespace
