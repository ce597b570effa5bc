/*
 * Receives, claims and sends gifts over one or two days, repeating each request to show that it
 * counts once. Logging in comes first in both tests, as the daily gifts arrive with it.
 */
#include "tests/support/SandboxTest.h"

namespace {

using GiftsTest = SandboxTest;

TEST_F(GiftsTest, AGiftIsPaidOnceHoweverOftenItIsClaimed) {
    Get("batch/login/{player}");
    // A second login on the same day adds nothing to the 3 gifts.
    Get("batch/login/{player}");
    const Json gifts = Get("gifts/list/{player}?type=received&days=30")["data"];
    ASSERT_EQ(gifts.size(), 3);
    const int64_t coins = backend.CurrentPlayer().coins;

    // One gift is claimed by its id and then all together, each twice. The gift already claimed is
    // not paid again, so the total is 3 times 25,000.
    for (const std::string& claim :
         {"gifts/claim/{player}/" + gifts[0]["id"].get<std::string>(), std::string("gifts/claim/all/{player}")}) {
        Post(claim);
        Post(claim);
    }
    EXPECT_EQ(Post("gifts/claim/all/{player}")["giftData"], Json::array());
    EXPECT_EQ(backend.CurrentPlayer().coins, coins + int64_t{3} * 25'000);
    EXPECT_EQ(Get("batch/badges/{player}")["data"]["gifts"], 0);
}

TEST_F(GiftsTest, EachDayBringsNewGiftsAndForgetsThoseSent) {
    Get("batch/login/{player}");
    const std::string to = Get("player/friends/{player}?type=all")["friends1"][0]["playerId"];
    const std::string send = "gifts/send/{player}/" + to + "/4f3b9e9f-8656-4ded-8c5a-4ba448b5afa6/1";
    Post(send);
    Post(send);
    EXPECT_EQ(Get("gifts/list/{player}?type=sent")["data"].size(), 1);

    now = now.AddDays(1);
    Get("batch/login/{player}");
    EXPECT_EQ(Get("gifts/list/{player}?type=sent")["data"].size(), 0);
    // The 3 gifts left unclaimed yesterday stay and 3 new ones join them, while the sent list
    // starts empty.
    EXPECT_EQ(Get("batch/badges/{player}")["data"]["gifts"], 6);
}

} // namespace
