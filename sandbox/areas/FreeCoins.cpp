/*
 * Runs the lobby's free coins, which a player can claim again after a wait. Claim pays out and
 * starts the wait, SpeedUp shortens it, and both store plain timestamps. Waits turns those into
 * the milliseconds left, for both replies and for the player data.
 */
#include "sandbox/Area.h"

namespace sandbox {
namespace {

constexpr int64_t minute = 60'000;
/// Under an hour, since the app shows no hours.
constexpr int64_t claimWait = 30 * minute;
constexpr int64_t speedUpWait = minute;
constexpr int64_t speedUpSaving = 10 * minute;
// Indexed by the number of the player's tier, so the order must follow that enum.
constexpr int64_t coinsByTier[] = {50'000, 1'000'000, 10'000'000};

/// Times are Unix milliseconds.
struct FreeCoins {
    static constexpr auto storedAs = "freeCoins";
    int64_t readyAt = 0;
    int64_t claimedAt = 0;
    int64_t spedUpAt = 0;
    int64_t lastPrize = 0;
    JSON_FIELDS(readyAt, claimedAt, spedUpAt, lastPrize)
};

Json Waits(const Player& player) {
    const FreeCoins& bonus = player.State<FreeCoins>();
    // Never negative. A new player's readyAt is 0, so nothing remains and the first claim is open
    // at once.
    const auto until = [&](int64_t time) { return std::max<int64_t>(time - player.world->NowMilliseconds(), 0); };
    return {{"freeCoinsLobbyTimeRemaining", until(bonus.readyAt)},
            {"freeCoinsLobbySpeedUpShowIn", until(std::max(bonus.claimedAt, bonus.spedUpAt) + speedUpWait)}};
}

Json Claim(Request& request) {
    Player& player = request.Caller();
    FreeCoins& bonus = player.State<FreeCoins>();
    const int64_t now = request.world.NowMilliseconds();
    const int64_t base = coinsByTier[static_cast<int>(player.GetTier())];

    if (now >= bonus.readyAt) {
        const Prize prize{.cur3 = base * player.VipMultiplier()};
        // Replaces the whole record, so spedUpAt falls back to 0 and the speed-up's own wait
        // counts from this claim.
        bonus = {.readyAt = now + claimWait, .claimedAt = now, .lastPrize = prize.cur3};
        Grant(player, prize, "Free coins");
        // Offers the sum just paid, VIP multiplier included.
        OfferVideoReward(player, "LOBBY_COINS_DOUBLE", prize);
    } else {
        throw Refusal("FREE_COINS_NOT_READY");
    }

    // prizeValue is the sum before the multiplier and totalPrize the sum after it: 50,000 and
    // 100,000 for a multiplier of 2.
    Json reward = {
        {"prizeType", "cur3"}, {"prizeValue", base}, {"totalPrize", bonus.lastPrize}, {"vip", player.VipReward()}};
    reward.update(Waits(player));
    return {{"data", {{"status", true}, {"rewardData", reward}}}};
}

Json SpeedUp(Request& request) {
    FreeCoins& bonus = request.Caller().State<FreeCoins>();
    const int64_t now = request.world.NowMilliseconds();
    // A claim at minute 0 is ready at minute 30. One speed-up at minute 1 makes that minute 20, so
    // 19 minutes remain.
    bonus.readyAt -= speedUpSaving;
    bonus.spedUpAt = now;
    return {{"data", Waits(request.Caller())}};
}

} // namespace

SANDBOX_AREA(FreeCoins) {
    area.Post("rewards/{player}/FREE_COINS_LOBBY", Claim);
    area.Post("rewardedvideo/{player}/LOBBY_COINS_SPEED_UP", SpeedUp);
    area.Fill(Composite::PlayerData, [](Player& player, Json& data) { data.update(Waits(player)); });
}

} // namespace sandbox
