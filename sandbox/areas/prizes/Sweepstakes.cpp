/*
 * Runs five repeating giveaways whose rounds are worked out from the clock, without a timer or a
 * stored schedule. A grant that carries cur2 reaches Submit, which adds entries to each series by
 * way of EntriesIn. EntriesIn also settles a finished round, so the draw happens when the player's
 * entries are next looked at, even if that is just a listing. RecentWinners is separate from these
 * draws: it names Regulars, not the player.
 */
#include "sandbox/areas/prizes/Sweepstakes.h"

#include "sandbox/Area.h"
#include "sandbox/areas/meta/DailyStreak.h"

namespace sandbox {
namespace {

// In milliseconds, and 64 bits wide because the longest series needs it: 84 * 24 hours come to
// 7,257,600,000.
constexpr int64_t hour = 3'600'000;
/// A Monday at 01:00 UTC, which is Sunday evening in New York. Every series counts its rounds from here.
const int64_t firstDrawing = DateTime(2024, 1, 1, 1).ToUnixMilliseconds();
constexpr int pastRoundsListed = 3;

/// A sweepstakes that starts again as soon as it is drawn.
struct Series {
    // Saved stakes are kept under this code, so a changed code leaves the player's entries behind.
    const char* shortCode;
    const char* title;
    // Changing the length renumbers the rounds, and a saved stake whose number no longer matches
    // is drawn at once.
    int hours;
    int dollars;

    // Whole rounds since firstDrawing: 47 hours after it, a daily series is in round 47 / 24 = 1,
    // which StartOf puts at 24 hours.
    int64_t RoundAt(int64_t now) const { return (now - firstDrawing) / (hours * hour); }
    int64_t StartOf(int64_t round) const { return firstDrawing + round * hours * hour; }
    std::string GameId(int64_t round) const { return fmt::format("{}-{}", shortCode, round); }
    /// What the simulated players hold between them.
    int RivalEntries() const { return dollars * 100; }

    std::vector<Prize> Prizes() const {
        // For 100 dollars this is one prize of 100, three of 20, then the prizes without cash,
        // ending with 1,000,000 of cur3.
        return {{.numWinners = 1, .cur1 = 1.0 * dollars},
                {.numWinners = 3, .cur1 = dollars / 5.0},
                {.numWinners = 10, .cur10 = {Item::Vip(Metal::SILVER, 7)}},
                {.numWinners = 25, .cur10 = Item::Tickets(2)},
                {.numWinners = 100, .cur3 = dollars * int64_t{10'000}}};
    }
};

constexpr Series allSeries[] = {
    {"DAILY_SWEEP", "Daily Giveaway", 24, 100},         {"FLASH_SWEEP", "Flash Giveaway", 4, 25},
    {"WEEKLY_SWEEP", "Weekly Giveaway", 7 * 24, 500},   {"MONTHLY_SWEEP", "Monthly Giveaway", 28 * 24, 2'500},
    {"GIANT_SWEEP", "Giant Giveaway", 84 * 24, 10'000},
};

/// Each place of the prize table is drawn in turn, until one falls to the player.
void Draw(Player& player, const Series& series, int entries) {
    // With 100 entries in the daily series the share is 100 / (100 + 10,000), about 1%. The first
    // place is then tried at about 1% and the three second places together at about 3%.
    const double share = 1.0 * entries / (entries + series.RivalEntries());
    for (const Prize& prize : series.Prizes()) {
        // The inbox can tell a winner only of cash.
        if (prize.cur1 <= 0 || !player.world->Dice().Happens(share * prize.numWinners)) continue;
        Grant(player, {.cur1 = prize.cur1}, series.title);
        return;
    }
}

/// The player's entries in the open round. An earlier round is drawn first.
int& EntriesIn(Player& player, const Series& series) {
    // A first visit creates a stake with no entries, so the change of round below draws nothing
    // for it.
    auto& stake = player.State<SweepstakesEntries>().stakes[series.shortCode];
    if (const int64_t round = series.RoundAt(player.world->NowMilliseconds()); stake.round != round) {
        // The stake is replaced before the draw, because Grant runs grant handlers and one of them
        // leads back here. It would otherwise find the old round still waiting.
        const int drawn = std::exchange(stake, {round}).entries;
        if (drawn > 0) Draw(player, series, drawn);
    }
    // A reference into the player's state, which Submit adds to directly.
    return stake.entries;
}

// With 0 base entries this adds nothing and just reports the totals, though it still settles
// finished rounds. With 50 and a multiplier of 3, each series gains 150.
Json Submit(Player& player, int baseEntries) {
    const int multiplier = player.State<DailyStreak>().Multiplier();
    Json list = Json::array();
    for (const Series& series : allSeries)
        list.push_back({{"gameId", series.GameId(series.RoundAt(player.world->NowMilliseconds()))},
                        {"shortCode", series.shortCode},
                        {"submittedCount", baseEntries * multiplier},
                        {"totalEntries", EntriesIn(player, series) += baseEntries * multiplier},
                        {"baseEntries", baseEntries},
                        {"entriesMultiplier", multiplier}});
    return list;
}

Json Active(Player& player) {
    Json list = Json::array();
    for (const Series& series : allSeries) {
        // A round ends at the very millisecond the next one starts, so the end date is the start
        // of round + 1.
        const int64_t round = series.RoundAt(player.world->NowMilliseconds());
        list.push_back({{"gameId", series.GameId(round)},
                        {"shortCode", series.shortCode},
                        {"subStartDate", series.StartOf(round)},
                        {"subEndDate", series.StartOf(round + 1)},
                        {"gameTitle", series.title},
                        {"gameDescription", "Play any game to earn entries."},
                        {"prizeList", ToJson(series.Prizes())},
                        {"totalEntries", EntriesIn(player, series)}});
    }
    return list;
}

Json RecentWinners(const World& world) {
    const std::vector<Regular> regulars = Regulars(world);
    Json list = Json::array();
    for (const Series& series : allSeries)
        for (int ago = 1; ago <= pastRoundsListed; ++ago) {
            // Counts back from the open round, which has no winner yet: during round 10 the list
            // holds 9, 8 and 7.
            const int64_t round = series.RoundAt(world.NowMilliseconds()) - ago;
            // The choice is seeded with the game id and not taken from the world's dice, so it
            // doesn't depend on earlier rolls.
            const Regular& winner = Chance(series.GameId(round)).Pick(regulars);
            list.push_back({{"gameId", series.GameId(round)},
                            {"reportingShortCode", series.shortCode},
                            {"gameTitle", series.title},
                            {"dateWon", series.StartOf(round + 1)},
                            {"playerName", winner.name},
                            {"facebookPhoto", winner.photo},
                            {"cur1", series.dollars}});
            if (winner.vipMetal != Metal::NONE) list.back()["playerVip"] = {{"metal", EnumName(winner.vipMetal)}};
        }
    return list;
}

} // namespace

SANDBOX_AREA(Sweepstakes) {
    area.Get("player/{player}?category=list-active-sweeps",
             [](Request& request) -> Json { return {{"activeSweeps", Active(request.Caller())}}; });
    area.Get("reports?category=recent-winners",
             [](Request& request) -> Json { return {{"recentWinners", RecentWinners(request.world)}}; });

    area.Fill(Composite::Active, [](Player& player, Json& data) { data["sweeps"]["active"] = Active(player); });
    area.Fill(Composite::RecentWinners,
              [](Player& player, Json& data) { data["sweeps"] = RecentWinners(*player.world); });
    area.Fill(Composite::PlayerData,
              [](Player& player, Json& data) { data["submittedEntriesList"] = JsonText(Submit(player, 0)); });
    area.OnGrant([](Player& player, const Prize& prize, Granted& granted) {
        if (prize.cur2 > 0) granted.submittedEntriesList = Submit(player, prize.cur2);
    });
}

} // namespace sandbox
