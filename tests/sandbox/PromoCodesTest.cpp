/*
 * Claims a promo code and its video double, in and out of turn, and checks the balance after the
 * repeats. The double is refused until the code itself has been claimed.
 */
#include "tests/support/SandboxTest.h"

namespace {

using SandboxPromoCodes = SandboxTest;

TEST_F(SandboxPromoCodes, ACodePaysOnceAWeekAndDoublesOnce) {
    const auto claim = [&] { return Post("promocodes/{player}", {{"promoCode", "welcome"}}); };
    const auto doubleIt = [&] { return Post("rewardedvideo/{player}/PROMO_CODE_DOUBLE_welcome"); };
    const int64_t before = backend.CurrentPlayer().coins;
    EXPECT_EQ(doubleIt().at("status"), false);

    const int64_t coins = claim().at("promoData").at(0).at("cur3");
    EXPECT_EQ(claim().at("errorCode"), "CLAIM_PROMO_CODE_REDEEM_THROTTLE");
    doubleIt();
    // The repeat reports the same coins without paying them, so the balance rises by 2 prizes and
    // not 3.
    EXPECT_EQ(doubleIt().at("data").at("promoData").at(0).at("cur3"), coins);
    EXPECT_EQ(backend.CurrentPlayer().coins, before + 2 * coins);
    // The code was sent in small letters and is listed in capitals.
    EXPECT_EQ(Get("promocodes?player-id={player}&type=claimed&days=7").at("data").at(0).at("promoCode"), "WELCOME");

    now = now.AddDays(8);
    EXPECT_EQ(claim().at("status"), true);
}

} // namespace
