/*
 * Checks the rules that areas share for experience, VIP time, transactions and logins. Changes are
 * made directly in the world through Edit or by staging a grant, and the results are mostly read
 * back as the app gets them, from the login batch. Time stands still unless a test moves it, so
 * expiry times can be compared exactly.
 */
#include "sandbox/Area.h"
#include "tests/support/SandboxTest.h"

namespace sandbox {
namespace {

struct SandboxEconomy : SandboxTest {
    SandboxEconomy() : SandboxTest(false) {}

    // Each call is itself a login, which the last test depends on.
    Json PlayerData() { return Get("batch/login/{player}")["data"]["playerGet"]["playerData"]; }
};

TEST_F(SandboxEconomy, ExperiencePaysEveryLevelPassedAndItsVideoDoublesOnce) {
    Stage(R"({"player": {"level": 18, "coins": 0}})");
    std::optional<LevelUp> levelUp;
    backend.Edit([&](World& world) {
        EXPECT_FALSE(AddExperience(world.CurrentPlayer(), ExperienceToLeave(18) - 1));
        // The first grant stops 1 short of leaving level 18. Of this one, 1 finishes level 18,
        // ExperienceToLeave(19) finishes level 19, and 8 - 1 = 7 are left at level 20.
        levelUp = AddExperience(world.CurrentPlayer(), ExperienceToLeave(19) + 8);
    });
    if (!levelUp) FAIL() << "Nobody levelled up.";
    EXPECT_EQ(levelUp->Rewards()["nextPlayerTier"], "highLimit");
    EXPECT_EQ(levelUp->coins, 975'000);
    ASSERT_TRUE(levelUp->freeBoosters.contains("drop"));

    const Json player = PlayerData();
    EXPECT_EQ(player["player_level"], 20);
    EXPECT_EQ(player["exp"], 7);
    EXPECT_EQ(player["boosters"]["drop"]["expires"], now.AddHours(1).ToUnixMilliseconds());

    // Both attempts report the same prize but only the first pays. The balance is twice 975,000
    // plus the mystery box's coins, which are not doubled.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(Post("rewardedvideo/{player}/LEVEL_UP_DOUBLE")["data"]["totalPrize"], 975'000);
    const int64_t giftCoins = levelUp->mysteryBox["box"]["items"][0]["value"];
    EXPECT_EQ(backend.CurrentPlayer().coins, int64_t{2} * 975'000 + giftCoins);
    EXPECT_EQ(Post("rewardedvideo/{player}/NEVER_OFFERED")["status"], false);
}

TEST_F(SandboxEconomy, VipAddsUpWhileItRunsAndStartsAfreshOnceOver) {
    const auto grant = [&](Metal metal, int days) {
        backend.Stage({{"grant", ToJson(Prize{.cur10 = {Item::Vip(metal, days)}})}});
        return PlayerData()["playerVIP"];
    };
    // A weaker metal granted while a stronger one runs adds its time and keeps the stronger: 7 + 1
    // = 8 days of silver.
    grant(Metal::SILVER, 7);
    const Json extended = grant(Metal::BRONZE, 1);
    EXPECT_EQ(extended["metal"], 2);
    EXPECT_EQ(extended["endEpoch"], now.AddDays(8).ToUnixMilliseconds());

    // Nine days is past the eighth, so the bronze grant counts from now and keeps its own metal.
    now = now.AddDays(9);
    const Json renewed = grant(Metal::BRONZE, 1);
    EXPECT_EQ(renewed["metal"], 1);
    EXPECT_EQ(renewed["endEpoch"], now.AddDays(1).ToUnixMilliseconds());
}

TEST_F(SandboxEconomy, ARefusalUndoesTheWholeTransaction) {
    const Player before = backend.CurrentPlayer();
    const auto overspend = [](World& world) {
        Player& player = world.CurrentPlayer();
        // This part succeeds within the transaction. The spending after it asks for one diamond
        // more than the player has, and that refusal must take the 5 coins back too.
        Once(player, "gift", [&] { return ToJson(Grant(player, {.cur3 = 5}).source); });
        player.SpendDiamonds(player.diamonds + 1);
    };
    EXPECT_THROW(backend.Edit(overspend), Refusal);
    EXPECT_EQ(backend.CurrentPlayer().coins, before.coins);
    // Nor was the claim remembered.
    bool claimedAgain = false;
    // The block runs only if the key is not remembered, so claimedAgain tells whether the undo
    // reached it.
    backend.Edit([&](World& world) {
        Once(world.CurrentPlayer(), "gift", [&]() -> Json {
            claimedAgain = true;
            return Json::object();
        });
    });
    EXPECT_TRUE(claimedAgain);
}

TEST_F(SandboxEconomy, TheLoginBatchTellsThePreviousLogin) {
    const DateTime first = now;
    PlayerData();
    now = now.AddHours(5);
    EXPECT_EQ(PlayerData()["lastLoginDate"], first.ToIso8601());
}

} // namespace
} // namespace sandbox
