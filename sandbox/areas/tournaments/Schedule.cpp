/*
 * Holds the fixed table of series and derives everything about a single run from it and the clock.
 * Run number n starts n periods after time zero, plus the series' offset. Listed goes from a time
 * to a run, Find from an id to a run, and PrizeFor from a rank to a prize, trying the top places
 * before the shares of the field. Ids are stored in players' entries while times are not, so
 * changing a series' name, length, rest or offset changes what those entries refer to.
 */
#include "sandbox/areas/tournaments/Schedule.h"

#include "core/Text.h"

namespace sandbox::tournaments {
namespace {

// In milliseconds, whereas `hour` and `day` below count minutes, the unit of the lengths in
// Series.
constexpr int64_t minute = 60'000;
constexpr int hour = 60;
constexpr int day = 24 * hour;

// Pays ten places: Cash(10) gives 10, 5, three times 1, and then five prizes in cur2.
std::vector<Prize> Cash(double first) {
    return {{.numWinners = 1, .cur1 = first},
            {.numWinners = 1, .cur1 = first / 2},
            {.numWinners = 3, .cur1 = first / 10},
            {.numWinners = 5, .cur2 = 50}};
}

std::vector<Prize> Coins(int64_t first) {
    return {
        {.numWinners = 1, .cur3 = first}, {.numWinners = 2, .cur3 = first / 2}, {.numWinners = 7, .cur3 = first / 10}};
}

// The table is static and constant, so the pointers that tournaments keep to its elements stay
// valid.
const std::vector<Series>& AllSeries() {
    // The two flashes take turns, so that one is always free to play and the other about to start.
    static const std::vector<Series> series = {
        {.name = "dash",
         .title = "Fairy Dash",
         .shortCode = "FLASH",
         .theme = "Fairy",
         .minutes = 30,
         .restMinutes = 30,
         .mostEntries = 2,
         .prizes = Cash(10)},
        {.name = "sprint",
         .title = "Beach Sprint",
         .shortCode = "FLASH",
         .theme = "BeachParty",
         .minutes = 30,
         .restMinutes = 30,
         .offsetMinutes = 30,
         .mostEntries = 2,
         .prizes = Cash(10)},
        {.name = "hourly",
         .title = "Sushi Showdown",
         .shortCode = "HOURLY",
         .theme = "SushiRoll",
         .minutes = hour,
         .cost = {.cur3 = 25'000},
         .prizes = Cash(20)},
        {.name = "daily",
         .title = "Pharaoh's Daily",
         .shortCode = "DAILY",
         .theme = "TreasuresEgypt",
         .minutes = day,
         .cost = {.rewardedVideo = 2},
         .mostEntries = 5,
         .prizes = Cash(50)},
        {.name = "weekly",
         .title = "Captain's Cup",
         .shortCode = "WEEKLY",
         .theme = "PirateQuest",
         .minutes = 7 * day,
         .cost = {.pCard = 2},
         .dollarsPerMinute = 0.05,
         .prizes = Cash(250)},
        {.name = "giant",
         .title = "Clash of Giants",
         .shortCode = "GAINT",
         .theme = "Viking",
         .minutes = 3 * day,
         .cost = {.cur3 = 1'000'000, .cur4 = 10},
         .tier = Tier::highLimit,
         .prizes = Coins(500'000'000)},
    };
    return series;
}

int64_t Period(const Series& series) {
    return (series.minutes + series.restMinutes) * minute;
}

} // namespace

std::optional<Tournament> Tournament::Find(std::string_view id) {
    // In "slots-tournament-dash-v1-17" the third part names the series and the fifth the run. A
    // sixth part, as in GameId, is ignored. A series name must not contain a hyphen, or the parts
    // would shift.
    const auto parts = Text::Split(id, "-");
    if (parts.size() < 5) return std::nullopt;
    const auto series = std::ranges::find(AllSeries(), parts[2], &Series::name);
    const auto number = Text::Parse<int>(parts[4]);
    if (series == AllSeries().end() || !number) return std::nullopt;
    return Tournament{&*series, *number};
}

std::vector<Tournament> Tournament::Listed(int64_t now) {
    std::vector<Tournament> listed;
    for (const Series& series : AllSeries()) {
        // The division finds the latest run to have started, which may be over already. At minute
        // 105 "dash" gets run 1, which lasted from 60 to 90, so the next line moves on to run 2 at
        // 120. "sprint" gets (105 - 30) / 60 = 1, running from 90 to 120.
        Tournament tournament{&series, (now - series.offsetMinutes * minute) / Period(series)};
        if (now >= tournament.End()) ++tournament.number;
        listed.push_back(tournament);
    }
    return listed;
}

std::string Tournament::Id() const {
    return fmt::format("slots-tournament-{}-v1-{}", series->name, number);
}

std::string Tournament::GameId() const {
    return Id() + "-" + Text::ToLower(series->theme);
}

int64_t Tournament::Start() const {
    return number * Period(*series) + series->offsetMinutes * minute;
}

int64_t Tournament::End() const {
    return Start() + series->minutes * minute;
}

double Tournament::Progress(int64_t now) const {
    return std::clamp(static_cast<double>(now - Start()) / static_cast<double>(End() - Start()), 0.0, 1.0);
}

std::vector<Prize> Tournament::TopPrizes(int64_t now) const {
    std::vector<Prize> prizes = series->prizes;
    // Only the first prize grows, in step with the time elapsed. The weekly one starts at 250,
    // stands at 502 halfway and ends at 250 + 0.05 * 10080 = 754.
    prizes.front().cur1 += series->dollarsPerMinute * series->minutes * Progress(now);
    return prizes;
}

std::vector<Prize> Tournament::Consolations() {
    return {{.cur4 = 5, .percent = 40}, {.cur3 = 20'000, .percent = 35}};
}

std::optional<Prize> Tournament::PrizeFor(int rank, int players) const {
    int placesPaid = 0;
    // Uses the prizes as they stand at the end, whatever the time of the call.
    for (const Prize& prize : TopPrizes(End())) {
        placesPaid += prize.numWinners;
        if (rank <= placesPaid) return prize;
    }
    int percentPaid = 0;
    for (const Prize& prize : Consolations()) {
        percentPaid += prize.percent;
        // The shares add up and count from the top of the whole field. With 120 players the first
        // reaches rank 48 (40%) and the second rank 90 (75%); rank 91 gets nothing. Multiplying
        // instead of dividing avoids rounding.
        if (rank * 100 <= percentPaid * players) return prize;
    }
    return std::nullopt;
}

} // namespace sandbox::tournaments
