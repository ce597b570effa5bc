/*
 * Lets a player spin the wheel once per calendar date and pays more for an unbroken run of days.
 * Claim checks the date, then Spin updates the stored DailyStreak before it pays, since the
 * multiplier is read from it.
 */
#include "sandbox/Area.h"
#include "sandbox/areas/meta/DailyStreak.h"

namespace sandbox {
namespace {

// Amounts and chances are matched by index and must stay equally long. The chances are weights
// adding up to 105, so the 1000 segment comes up once in 105 spins on average.
constexpr std::array<int64_t, 12> thousands{25, 150, 50, 500, 75, 200, 30, 1000, 60, 250, 40, 100};
constexpr std::array chances{14, 7, 13, 2, 11, 5, 14, 1, 12, 4, 13, 9};

// A tier with the value 2 triples each segment, so 25 becomes 75,000 coins.
std::vector<int64_t> Segments(const Player& player) {
    std::vector<int64_t> amounts;
    amounts.reserve(std::size(thousands));
    for (const int64_t amount : thousands)
        amounts.push_back(amount * 1000 * (1 + static_cast<int>(player.GetTier())));
    return amounts;
}

Json VipShare(Player& player) {
    Json vip = player.VipReward();
    if (player.VipMetal() >= Metal::BRONZE)
        vip["briefcaseAwardList"] = Grant(player, {.cur10 = {Item::Briefcase(player.VipMetal())}}).briefcaseAwardList;
    return vip;
}

Json Spin(Player& player) {
    DailyStreak& streak = player.State<DailyStreak>();
    const DateTime now = player.world->Now();
    // A spin yesterday extends the run, and a longer gap restarts it at 1. Days keep counting
    // beyond the multiplier's cap of 10.
    streak.days = streak.lastSpin.Date().AddDays(1) == now.Date() ? streak.days + 1 : 1;
    streak.lastSpin = now;

    const auto segments = Segments(player);
    const int64_t value = segments[player.world->Dice().Weighted(chances)];
    // A segment of 150,000 on the third day gives 450,000 before the VIP multiplier.
    const int64_t total = value * streak.Multiplier() * player.VipMultiplier();
    Grant(player, {.cur3 = total}, "Daily bonus");
    // Has to precede the reading of player.coins below, because the VIP briefcase is opened during
    // its grant and adds coins.
    const Json vip = VipShare(player);
    const std::string multiplier = fmt::format("x{}", streak.Multiplier());
    const Json reward = {
        {"prizeType", "cur3"},   {"prizeValue", value},      {"totalPrize", total},  {"vip", vip},
        {"prizeList", segments}, {"multiplier", multiplier}, {"cur3", player.coins}, {"entriesMultiplier", multiplier}};
    return {{"data", {{"status", true}, {"rewardData", reward}}}};
}

Json Claim(Request& request) {
    Player& player = request.Caller();
    const DailyStreak& streak = player.State<DailyStreak>();
    // Compares dates, not hours: after a spin at 23:50 the next is due at midnight.
    const bool isDue = !streak.paused && streak.lastSpin.Date() < request.world.Now().Date();
    if (!isDue) return {{"data", {{"status", false}}}};
    return Spin(player);
}

} // namespace

SANDBOX_AREA(DailyWheel) {
    area.Post("rewards/{player}/DAILY_BONUS", Claim);
    // The first day is the tutorials'.
    area.OnNewPlayer([](Player& player) { player.State<DailyStreak>().lastSpin = player.world->Now(); });
    area.Fill(Composite::PlayerData, [](Player& player, Json& data) {
        const DailyStreak& streak = player.State<DailyStreak>();
        data["freeSpinTimer"] = (streak.paused ? player.world->Now() : streak.lastSpin).ToIso8601();
        data["dailyLogin"] = std::max(streak.days, 1);
    });
    area.OnStage("dailyWheel", [](World& world, const Json& order) {
        DailyStreak& streak = world.CurrentPlayer().State<DailyStreak>();
        ReadJson(order, streak);
        // Runs after the order is read and so overrides a staged lastSpin. Yesterday's date makes
        // the wheel due and keeps the run going.
        if (FromJson<bool>(Member(order, "due"))) streak.lastSpin = world.Now().AddDays(-1);
    });
}

} // namespace sandbox
