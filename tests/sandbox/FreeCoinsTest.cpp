/*
 * Claims the lobby's free coins and their two video bonuses, doubling and speeding up, each more
 * often than allowed. The balance is compared with whole multiples of one prize, so any extra
 * payment shows.
 */
#include "tests/support/SandboxTest.h"

class SandboxFreeCoins : public SandboxTest {
protected:
    Json Claim() { return Post("rewards/{player}/FREE_COINS_LOBBY"); }
    int64_t MinutesLeft() {
        // The backend gives milliseconds. Integer division drops a started minute, so 1,500,000
        // gives 25.
        return Get("batch/login/{player}")["data"]["playerGet"]["playerData"]["freeCoinsLobbyTimeRemaining"]
                   .get<int64_t>() /
               60'000;
    }
};

TEST_F(SandboxFreeCoins, PaysOnceForEachWaitHoweverOftenItIsAsked) {
    const int64_t before = backend.CurrentPlayer().coins;
    const int64_t prize = Claim()["data"]["rewardData"]["totalPrize"];
    EXPECT_EQ(Claim()["status"], false);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(Post("rewardedvideo/{player}/LOBBY_COINS_DOUBLE")["data"]["totalPrize"], prize);
    EXPECT_EQ(backend.CurrentPlayer().coins, before + 2 * prize);

    now = now.AddMinutes(5);
    EXPECT_EQ(Claim()["status"], false);
    EXPECT_EQ(MinutesLeft(), 25);
    // The first video takes 20 minutes off the 25 left and the second takes nothing.
    for (int attempt = 0; attempt < 2; ++attempt)
        Post("rewardedvideo/{player}/LOBBY_COINS_SPEED_UP");
    EXPECT_EQ(MinutesLeft(), 5);

    // Fifteen minutes cover the 5 remaining, so a third prize is paid after the first and its
    // double.
    now = now.AddMinutes(15);
    EXPECT_EQ(Claim()["status"], true);
    EXPECT_EQ(backend.CurrentPlayer().coins, before + 3 * prize);
}
