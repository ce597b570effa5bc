/*
 * Runs back-to-back bingo tournaments whose numbers, ids and bounds are worked out from the clock,
 * so that just the real players' points need storing. Points come in through AddPoints, called
 * from outside or by the grant hook for cur5, and gather in the Tables state under the
 * tournament's id. Standings merges them with computed rivals, both for the leaderboard and for
 * the payout. The tick pays a tournament once its end has passed and then drops its table, so
 * points must be in before that.
 */
#include "sandbox/areas/bingo/Tournaments.h"

#include "sandbox/Area.h"
#include "sandbox/areas/bingo/Records.h"
#include "sandbox/areas/bingo/Rooms.h"

namespace sandbox::bingo {
namespace {

constexpr int64_t hour = 3'600'000;
constexpr size_t rivalCount = 14;
constexpr size_t leadersShown = 10;

const std::vector<Prize> pointAllocation = {{.numWinners = 1, .cur5 = 100},
                                            {.numWinners = 1, .cur5 = 60},
                                            {.numWinners = 1, .cur5 = 40},
                                            {.numWinners = 1, .cur5 = 20}};

/// Tournaments of one series follow one another without a gap.
struct Series {
    std::string code;
    std::string title;
    int64_t length;
    bool requiresGoldenTicket;
    /// The most that a rival has at the end.
    int rivalPoints;
    std::vector<Prize> prizes;
};

// A stored Table refers to its series by position in this list, and the code is part of the
// tournament id. Reordering entries or changing a code therefore breaks the link to tables that
// are still open.
const std::vector<Series> allSeries = {
    {"HOURLY",
     "Hourly Bingo Tournament",
     hour,
     false,
     300,
     {{.numWinners = 1, .cur3 = 5'000'000, .cur10 = Item::Tickets(1)},
      {.numWinners = 2, .cur3 = 2'000'000},
      {.numWinners = 7, .cur3 = 500'000}}},
    {"DAILY",
     "Daily Bingo Tournament",
     24 * hour,
     false,
     900,
     {{.numWinners = 1, .cur1 = 25}, {.numWinners = 2, .cur1 = 10}, {.numWinners = 7, .cur3 = 3'000'000}}},
    {"WEEKLY",
     "Weekly Bingo Tournament",
     int64_t{7} * 24 * hour,
     true,
     1500,
     {{.numWinners = 1, .cur1 = 100}, {.numWinners = 2, .cur1 = 50}, {.numWinners = 5, .cur1 = 10}}},
};

struct Tournament {
    std::string Id() const { return fmt::format("bingo-{}-{}", series.code, number); }
    // The number counts whole lengths since the Unix epoch: hourly number 480,000 starts at
    // 480,000 * 3,600,000 = 1,728,000,000,000 ms. The end is the next one's start and no longer
    // belongs to this tournament.
    int64_t Start() const { return number * series.length; }
    int64_t End() const { return Start() + series.length; }

    // Has to refer to an element of allSeries itself, not to a copy, because AddPoints works out
    // the index from its address.
    const Series& series;
    int64_t number;
};

// Series and number are enough to rebuild the Tournament after it has ended, when Running no
// longer returns it.
struct Table {
    size_t series = 0;
    int64_t number = 0;
    std::map<std::string, int> points;
    JSON_FIELDS(series, number, points)
};

/// The real players' points, by tournament, until it has paid out.
struct Tables {
    static constexpr auto storedAs = "bingoTables";
    std::map<std::string, Table> open;
    JSON_FIELDS(open)
};

struct Standing {
    Regular who;
    int points;
};

std::vector<Tournament> Running(const World& world) {
    std::vector<Tournament> running;
    running.reserve(std::size(allSeries));
    for (const Series& series : allSeries)
        running.push_back({series, world.NowMilliseconds() / series.length});
    return running;
}

/// Best first. The rivals climb steadily, so nothing about them is stored.
std::vector<Standing> Standings(World& world, const Tournament& tournament) {
    // The share of the length that has gone by. It passes 1 when a tournament is paid out after
    // its end, hence the upper clamp below.
    const double elapsed = double(world.NowMilliseconds() - tournament.Start()) / tournament.series.length;
    // Seeding with the id makes repeated calls draw the same rivals in the same order with the
    // same fractions, so that between calls only the elapsed time moves their points.
    Chance dice(tournament.Id());
    std::vector<Regular> rivals = Regulars(world);
    dice.Shuffle(rivals);
    std::vector<Standing> standings;
    // Needs at least 14 regulars, since first() is undefined on a shorter span.
    for (const Regular& rival : std::span(rivals).first(rivalCount)) {
        // In the hourly series, a fraction of 0.5 at half time gives 0.5 * 300 * 0.5 = 75. The
        // lower clamp gives rivals a fifth of their final points from the very start.
        const int points = dice.Fraction() * tournament.series.rivalPoints * std::clamp(elapsed, 0.2, 1.0);
        // Rounds down to a multiple of five and adds five, so nobody stands at zero: 77 becomes
        // 80, and 299 becomes 300, the series' maximum.
        standings.push_back({rival, points / 5 * 5 + 5});
    }
    const auto& tables = world.State<Tables>().open;
    if (const auto table = tables.find(tournament.Id()); table != tables.end())
        for (const auto& [id, points] : table->second.points)
            if (const Player* player = world.FindPlayer(id))
                standings.push_back({{id, player->name, player->photo}, points});
    // The sort is stable and rivals were added first, so a rival stays ahead of a real player with
    // equal points.
    std::ranges::stable_sort(standings, std::greater(), &Standing::points);
    return standings;
}

void PayOut(World& world, const Tournament& tournament) {
    const Series& series = tournament.series;
    int place = 0;
    for (const Standing& standing : Standings(world, tournament)) {
        if (++place > PlaceCount(series.prizes)) break;
        const Prize prize = PrizeForPlace(series.prizes, place);
        Player* player = world.FindPlayer(standing.who.id);
        // Rivals have no Player, so their prize is not granted, but they still use up the place.
        if (player) Grant(*player, prize, series.title);
        // A real player's win is recorded for any paid place, a rival's just for first place.
        if (player || place == 1)
            RecordWin(world, standing.who, {Contest::Tournament, tournament.Id(), series.code, series.title, prize});
    }
}

void PayOutEnded(World& world) {
    Tables* tables = world.Find<Tables>({});
    if (!tables) return;
    // Walks a copy, because erasing from the map being iterated would invalidate the loop's
    // position. The id also belongs to the copy and so outlives the erased entry.
    for (const auto& [id, table] : std::map(tables->open)) {
        const Tournament tournament{allSeries.at(table.series), table.number};
        if (tournament.End() > world.NowMilliseconds()) continue;
        // Must come before the erase, as Standings reads the players' points from this very table.
        PayOut(world, tournament);
        tables->open.erase(id);
    }
}

Json List(const World& world) {
    Json list = Json::array();
    for (const Tournament& tournament : Running(world))
        list.push_back({{"tournamentId", tournament.Id()},
                        {"title", tournament.series.title},
                        {"reportingShortCode", tournament.series.code},
                        {"startEpoch", tournament.Start()},
                        {"endEpoch", tournament.End()},
                        {"tier1Prize", ToJson(tournament.series.prizes)},
                        {"tier2Prize", Json::array()},
                        {"pointAllocation", ToJson(pointAllocation)},
                        {"requiresGoldenTicket", tournament.series.requiresGoldenTicket}});
    return list;
}

Json Leaderboard(Player& player, const Tournament& tournament) {
    const auto row = [](const Standing& standing, size_t place) -> Json {
        return {{"playerId", standing.who.id},
                {"name", standing.who.name},
                {"photo", standing.who.photo},
                {"place", place},
                {"totalPoints", standing.points}};
    };
    const std::vector<Standing> standings = Standings(*player.world, tournament);
    // Place 0 with 0 points stands for a player who has not scored yet. The loop replaces it when
    // it meets them.
    Json board = {{"tournamentId", tournament.Id()},
                  {"totalPlayers", standings.size()},
                  {"currentPlayersData", row({{player.id, player.name, player.photo}, 0}, 0)},
                  {"leaders", Json::array()}};
    // Goes on past the ten leaders, because the caller may stand lower and still needs their own
    // row.
    for (size_t index = 0; index < standings.size(); ++index) {
        if (index < leadersShown) board["leaders"].push_back(row(standings[index], index + 1));
        if (standings[index].who.id == player.id) board["currentPlayersData"] = row(standings[index], index + 1);
    }
    return board;
}

} // namespace

std::vector<std::string> TournamentsEntered(const World& world, bool withGoldenTicket) {
    std::vector<std::string> ids;
    for (const Tournament& tournament : Running(world))
        if (withGoldenTicket || !tournament.series.requiresGoldenTicket) ids.push_back(tournament.Id());
    return ids;
}

// Places 1 to 4 earn 100, 60, 40 and 20. Place 9 is read as place 4 and earns 20.
int PointsForPlace(int place) {
    // Past the table's last place, its last row, as the round's next prize says.
    return PrizeForPlace(pointAllocation, std::min(place, PlaceCount(pointAllocation))).cur5;
}

int PointsHeld(World& world, const std::string& tournamentId, const std::string& playerId) {
    const auto& tables = world.State<Tables>().open;
    const auto table = tables.find(tournamentId);
    return table != tables.end() && table->second.points.contains(playerId) ? table->second.points.at(playerId) : 0;
}

// Returns one entry per tournament credited, and an empty list when points is zero or negative or
// none of the ids is still running.
std::vector<Points> AddPoints(Player& player, const std::vector<std::string>& tournamentIds, int points) {
    std::vector<Points> totals;
    for (const Tournament& tournament : Running(*player.world)) {
        if (points <= 0 || std::ranges::count(tournamentIds, tournament.Id()) == 0) continue;
        // The first points create the table. Series and number are then written again with the
        // same values each time.
        Table& table = player.world->State<Tables>().open[tournament.Id()];
        // The distance from the start of allSeries is the index that PayOutEnded looks up later,
        // for example 2 for the weekly series.
        table.series = &tournament.series - allSeries.data();
        table.number = tournament.number;
        // Adds first and reports the new sum: 60 points on top of 40 are sent as 60 for this bingo
        // and 100 in total.
        totals.push_back({tournament.Id(), points, table.points[player.id] += points});
    }
    return totals;
}

SANDBOX_AREA(BingoTournaments) {
    area.Get("bingo/list/{player}/list-active-bingo-tournaments",
             [](Request& request) -> Json { return {{"data", List(request.world)}}; });
    area.Get("bingo/list/{player}/list-bingo-tournament-leaderboard", [](Request& request) -> Json {
        Json boards = Json::array();
        for (const Tournament& tournament : Running(request.world))
            boards.push_back(Leaderboard(request.Caller(), tournament));
        return {{"data", boards}};
    });
    area.Fill(Composite::Active, [](Player& player, Json& data) { data["bingoTournaments"] = List(*player.world); });
    // Asks with a golden ticket so that points in the weekly tournament show too. Tournaments
    // without points are left out.
    area.Fill(Composite::PlayerData, [](Player& player, Json& data) {
        for (const std::string& id : TournamentsEntered(*player.world, true))
            if (const int held = PointsHeld(*player.world, id, player.id))
                data["bingoTournamentData"].push_back(ToJson(Points{id, 0, held}));
    });
    // Points that come with a prize count without a golden ticket, so the weekly tournament gets
    // none of them.
    area.OnGrant([](Player& player, const Prize& prize, Granted& granted) {
        if (prize.cur5 > 0)
            granted.tournamentData = ToJson(AddPoints(player, TournamentsEntered(*player.world, false), prize.cur5));
    });
    area.OnTick(PayOutEnded);
}

} // namespace sandbox::bingo
