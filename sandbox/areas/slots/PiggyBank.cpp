/*
 * Pays out a savings bank that paid spins fill through Feed and that Claim empties once it is
 * full.
 */
#include "sandbox/areas/slots/PiggyBank.h"

#include "sandbox/Area.h"

namespace sandbox::slots {
namespace {

// Fifty paid spins fill an empty bank.
constexpr int percentPerSpin = 2;
constexpr int savedPercentOfBet = 1;
constexpr int64_t startingCoins = 10'000;

Json Claim(Request& request) {
    Player& player = request.Caller();
    PiggyBank& bank = player.State<PiggyBank>();
    if (!bank.IsFull()) throw Refusal("PIGGYBANK_NOT_FULL");
    // Resets percent and coins together. Fifty spins at 1,000 save 10 each, so 10,500 is paid
    // before the VIP multiplier.
    const int64_t saved = startingCoins + std::exchange(bank, {}).coins;
    const Prize prize{.cur3 = saved * player.VipMultiplier()};
    Grant(player, prize, "Piggy bank");
    OfferVideoReward(player, "PIGGYBANK_DOUBLE", prize);
    return {{"data",
             {{"prizeType", "cur3"}, {"prizeValue", saved}, {"totalPrize", prize.cur3}, {"vip", player.VipReward()}}}};
}

} // namespace

void PiggyBank::Feed(int64_t bet) {
    // A full bank saves nothing more until it is claimed.
    if (IsFull()) return;
    percent = std::min(percent + percentPerSpin, 100);
    coins += bet * savedPercentOfBet / 100;
}

SANDBOX_AREA(PiggyBank) {
    area.Post("rewards/{player}/PIGGYBANK", Claim);
    area.OnStage("piggyBank",
                 [](World& world, const Json& order) { ReadJson(order, world.CurrentPlayer().State<PiggyBank>()); });
}

} // namespace sandbox::slots
