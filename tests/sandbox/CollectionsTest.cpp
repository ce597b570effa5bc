/*
 * Exchanges a set of collectibles for its reward and checks that the payment is exactly what the
 * player was shown beforehand. An incomplete set is refused both before the missing item is
 * granted and after the exchange has used the items up.
 */
#include "tests/support/SandboxTest.h"

namespace {

using CollectionsTest = SandboxTest;

TEST_F(CollectionsTest, AnExchangeTakesOneOfEachItemAndPaysWhatWasListed) {
    Stage(R"({"collectibles": {"Rings": {"0": 2, "1": 1, "2": 1, "3": 1}}})");
    EXPECT_EQ(Post("collectibles/{player}/Rings")["errorCode"], "COLLECTION_NOT_COMPLETE");

    // Index 4 completes the set of 0 to 4. Index 5 leaves no entry in the holdings compared below.
    Stage(R"({"grant": {"cur10": [{"type": "COLLECTIBLE", "cType": 2, "cIndex": 4},
                                  {"type": "COLLECTIBLE", "cType": 2, "cIndex": 5}]}})");
    const Json listed = Get("player/{player}?category=collections")["configData"]["reward"][2];
    // Taken after the grant, so only the exchange can change it.
    const int64_t coins = backend.CurrentPlayer().coins;
    const Json reply = Post("collectibles/{player}/Rings");
    // One of each is taken: the 2 of item 0 become 1 and the rest become 0.
    EXPECT_EQ(reply["playerCasinoData"]["collectibles"], R"({"Rings":{"0":1,"1":0,"2":0,"3":0,"4":0}})");
    EXPECT_EQ(reply["data"]["cur10"], listed["cur10"]);

    EXPECT_EQ(Post("collectibles/{player}/Rings")["errorCode"], "COLLECTION_NOT_COMPLETE") << "used up";
    EXPECT_EQ(backend.CurrentPlayer().coins, coins + listed["cur3"].get<int64_t>());
}

} // namespace
