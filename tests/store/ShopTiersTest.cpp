/*
 * Hands SettingsManager a reply with shop tiers and checks the table it keeps and the tier a
 * player ends up with. The constructor creates the player manager and loads the same three tiers
 * for every test. Resolved then sets coins and tier, lets ResolveShopTier decide and reads the
 * tier back from the player.
 */
#include "backend/legacy/replies/TarvelCallbackReturn.h"
#include "player/PlayerDataManager.h"
#include "store/legacy/SettingsManager.h"
#include "tests/support/AppTest.h"

namespace {

using TarvelClient::CallbackType;
using TarvelClient::TarvelCallbackReturn;

class ShopTiersTest : public AppTest {
protected:
    ShopTiersTest() {
        PlayerDataManager::Create();
        // Three tiers, outgrown at 1,000, 10,000 and 100,000 coins; the second row for tier 2 comes too late.
        tiers->ShopTierCallback(TarvelCallbackReturn({{"error", nullptr},
                                                      {"items",
                                                       {{{"tier", 1}, {"multiplier", 1.0}, {"promotion", 1000}},
                                                        {{"tier", 2}, {"multiplier", 1.5}, {"promotion", 10000}},
                                                        {{"tier", 2}, {"multiplier", 9.0}, {"promotion", 5}},
                                                        {{"tier", 3}, {"multiplier", 2.0}, {"promotion", 100000}}}}}));
    }

    // Sets both figures afresh, since the player is shared and the case before may have moved its
    // tier.
    int Resolved(uint64_t coins, int tier) const {
        const auto player = PlayerDataManager::Instance();
        player->SetCoins(coins);
        player->SetShopTier(tier);
        tiers->ResolveShopTier();
        return player->ShopTier().Number().value();
    }

    // Set before the constructor's body runs, which already uses it.
    Weak<SettingsManager> tiers = SettingsManager::Instance();
};

TEST_F(ShopTiersTest, TheFirstRowOfATierHoldsAndAFailedReplyChangesNothing) {
    ASSERT_TRUE(tiers->GetShopTierData(2));
    EXPECT_FLOAT_EQ(tiers->GetShopTierData(2)->Multiplier, 1.5f);
    EXPECT_EQ(tiers->GetShopTierData(3)->Promotion, 100000u);
    EXPECT_FALSE(tiers->GetShopTierData(4));

    // One reply is an error, the other has no error but items that are not a list. Neither may
    // empty or alter the table.
    tiers->ShopTierCallback(TarvelCallbackReturn::Error("busy"));
    tiers->ShopTierCallback(TarvelCallbackReturn({{"error", nullptr}, {"items", "none"}}));
    EXPECT_FALSE(tiers->GetShopTierData(4));
    EXPECT_FLOAT_EQ(tiers->GetShopTierData(1)->Multiplier, 1.0f);
}

TEST_F(ShopTiersTest, APlayerMovesUpToTheFirstTierNotOutgrownAndNeverDown) {
    struct Case {
        uint64_t coins;
        int tier, expected;
    };
    // With 5,000 coins tier 1 is outgrown and tier 2 is not, so 1 becomes 2; with 50,000 the move
    // skips 2 and ends at 3. At 500,000 all three are outgrown, so there is no tier to move to and
    // 1 stays. Tier 0 gives 1, and 7, which is past the table, gives 3.
    for (const auto& [coins, tier, expected] : {Case{500, 0, 1},
                                                {500, 1, 1},
                                                {5000, 1, 2},
                                                {5000, 2, 2},
                                                {50000, 1, 3},
                                                {500, 2, 2},
                                                {500000, 1, 1},
                                                {500, 3, 3},
                                                {500, 7, 3}})
        EXPECT_EQ(Resolved(coins, tier), expected) << coins << " coins at tier " << tier;
}

// A tier that the record spoilt would read as none and move the player to the first tier.
TEST_F(ShopTiersTest, ATierThatTheRecordSpoiltIsKept) {
    const auto player = PlayerDataManager::Instance();
    player->SetCoins(500);
    // Read from a record, because SetShopTier takes an int and "lots" is none.
    player->Player().ShopTier = FromJson<PlayerDataModel>({{"ShopTier", "lots"}}).ShopTier;
    tiers->ResolveShopTier();
    EXPECT_TRUE(player->ShopTier().Spoilt());
}

} // namespace
