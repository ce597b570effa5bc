// The schedule as the app sees it, and the results of what has ended.
#include "core/Text.h"
#include "sandbox/areas/slots/Machines.h"
#include "sandbox/areas/tournaments/Standings.h"

namespace sandbox::tournaments {
namespace {

constexpr size_t leadersListed = 10;

/// A place below the leaders is told as the share of the field at or above it, rounded up, while that share is a
/// half or less; further down it reads better as the place itself, and the last place is never a "top 100%".
int TopPercent(int rank, int players) {
    // Rank 0, which Describe passes for a player without a place, ends here too.
    if (rank <= int{leadersListed} || players == 0) return 0;
    // Adding `players - 1` makes the integer division round up. With 120 players, rank 31 gives
    // 3219 / 120 = 26, rank 60 gives 50, and rank 61 gives 51 and so is reported as 0.
    const int percent = (rank * 100 + players - 1) / players;
    return percent <= 50 ? percent : 0;
}

std::optional<Prize> PrizeWon(const Tournament& tournament, const Standings& standings) {
    // Having a place is not enough: an entry that never scored wins nothing, even where its rank
    // falls within a paid share.
    if (!standings.own || standings.own->score == 0) return std::nullopt;
    auto prize = tournament.PrizeFor(standings.own->rank, standings.Players());
    // The growth per minute is a product of fractions, so the sum is brought to whole cents before
    // it is shown or granted.
    if (prize) prize->cur1 = std::round(prize->cur1 * 100) / 100;
    return prize;
}

/// Nobody sees a result before asking for a list, so that is soon enough to pay it.
void Settle(Player& player) {
    for (auto& [id, entry] : player.State<Entries>().byId) {
        const auto tournament = Tournament::Find(id);
        // Skips what is already paid, ids that no longer match a series, and runs that have not
        // ended. The end matters because rivals' scores rise until then, so an earlier ranking
        // would not be final.
        if (entry.settled || !tournament || player.world->NowMilliseconds() < tournament->End()) continue;
        // Set for entries without a prize as well, so each ended entry is judged once and later
        // lists cannot pay it again.
        entry.settled = true;
        if (const auto prize = PrizeWon(*tournament, Standings(player, *tournament)))
            Grant(player, *prize, tournament->series->title);
    }
}

// The order of the tests matters: a player in the last round allowed has used all entries but must
// still be told to resume. The empty text means that they have not entered yet.
const char* RebuyStatus(Player& player, const Tournament& tournament) {
    if (HasOpenRound(player, tournament)) return "RESUME";
    if (HasUsedAllEntries(player, tournament)) return "REBUY_THROTTLE";
    return RoundsPlayed(player, tournament) > 0 ? "JOIN_AGAIN" : "";
}

Json Describe(Player& player, const Tournament& tournament) {
    const Series& series = *tournament.series;
    const Standings standings(player, tournament);
    // Before the start the standings are empty, so rank and participants are both 0 for a coming
    // tournament.
    const int rank = standings.own ? standings.own->rank : 0;
    return {{"tournamentId", tournament.Id()},
            {"slotMachineId", slots::FindMachine(series.theme)->Key()},
            {"title", series.title},
            {"startEpoch", tournament.Start()},
            {"endEpoch", tournament.End()},
            {"reportingShortCode", series.shortCode},
            {"slotTheme", series.theme},
            {"unlockPlayerTier", Text::ToUpper(EnumName(series.tier))},
            {"numParticipants", standings.Players()},
            {"tier1Prize", ToJson(tournament.TopPrizes(player.world->NowMilliseconds()))},
            {"tier2Prize", ToJson(Tournament::Consolations())},
            {"buyIn", ToJson(std::vector{series.cost})},
            {"rebuyStatus", RebuyStatus(player, tournament)},
            {"rebuyCount", series.mostEntries},
            {"currentRebuyCount", RoundsPlayed(player, tournament)},
            {"playersRank", rank},
            {"playersRankPercent", TopPercent(rank, standings.Players())},
            {"isExtender", false},
            {"isInvite", series.tier != Tier::standard},
            {"isProgressive", series.dollarsPerMinute > 0},
            {"perMinuteIntervalIncreaseValue", series.dollarsPerMinute},
            {"bannerText", Text::ToUpper(series.title)}};
}

Json Listed(Player& player, bool running) {
    // Runs before the list is built, so prizes from ended runs are already granted when the reply
    // goes out.
    Settle(player);
    const int64_t now = player.world->NowMilliseconds();
    Json list = Json::array();
    // There is one run per series here, either running or next. At a given moment each series
    // therefore falls into exactly one of the two lists.
    for (const Tournament& tournament : Tournament::Listed(now))
        if (tournament.IsRunning(now) == running) list.push_back(Describe(player, tournament));
    return list;
}

// Nothing is settled here, because ended runs do not appear. A coming run is listed with no
// leaders and a total of 0.
Json Leaderboards(Player& player) {
    Json list = Json::array();
    for (const Tournament& tournament : Tournament::Listed(player.world->NowMilliseconds())) {
        const Standings standings(player, tournament);
        list.push_back({{"tournamentId", tournament.Id()},
                        {"totalPlayers", standings.Players()},
                        {"currentPlayersData", ToJson(standings.own)},
                        {"leaders", ToJson(standings.Top(leadersListed))}});
    }
    return list;
}

Json History(Player& player) {
    // Needed before the rows are built: `settled` decides below whether a row shows its outcome,
    // so an ended run would otherwise still read as in progress.
    Settle(player);
    std::vector<Json> rows;
    for (const auto& [id, entry] : player.State<Entries>().byId) {
        const auto tournament = Tournament::Find(id);
        if (!tournament) continue;
        const Standings standings(player, *tournament);
        // Joining gives a place; a row without one would have no score to show.
        if (!standings.own) continue;
        const Place& own = *standings.own;
        // Worked out for running tournaments as well, but withheld from the row until the entry is
        // settled. The prize is then a list of one, or a plain text when nothing was won.
        const auto prize = PrizeWon(*tournament, standings);
        const Json outcome = prize ? ToJson(std::vector{*prize}) : Json("NO_PRIZE_WON");
        rows.push_back({{"type", "tournament"},
                        {"created", entry.created},
                        {"tournamentId", id},
                        {"slotTheme", tournament->series->theme},
                        {"reportingShortCode", tournament->series->shortCode},
                        {"tournamentTitle", tournament->series->title},
                        {"tournamentVersion", 1},
                        {"tournamentRound", entry.rounds},
                        {"roundScore", own.score},
                        {"playerRank", own.rank},
                        {"playersPrize", entry.settled ? outcome : Json("GAME_IN_PROGRESS")}});
    }
    // Newest entry first. Equal times keep the order of the map, which is by id.
    std::ranges::stable_sort(rows, std::greater(), [](const Json& row) { return row["created"].get<int64_t>(); });
    return rows;
}

/// Of the last run of each series.
Json Winners(Player& player) {
    Settle(player);
    Json list = Json::array();
    // Taken by value, because the number is changed below.
    for (Tournament tournament : Tournament::Listed(player.world->NowMilliseconds())) {
        // The listed run has not ended yet, so the one before it is the latest that has.
        --tournament.number;
        // Copied out, since the Standings is a temporary and a reference into it would dangle.
        // Places are sorted best first and the run is over, so the front is the final winner, who
        // may be the player.
        const Place winner = Standings(player, tournament).places.front();
        // The prize is taken as of the run's end, so a progressive first prize is shown at its
        // full size.
        list.push_back({{"type", "tournament"},
                        {"dateWon", tournament.End()},
                        {"slotTheme", tournament.series->theme},
                        {"reportingShortCode", tournament.series->shortCode},
                        {"gameTitle", tournament.series->title},
                        {"playerName", winner.playerName},
                        {"playerLocation", ""},
                        {"facebookPhoto", winner.playerPhoto},
                        {"prize", ToJson(std::vector{tournament.TopPrizes(tournament.End()).front()})}});
    }
    return list;
}

} // namespace

SANDBOX_AREA(TournamentLists) {
    area.Get("tournaments/list/?type=active&playerid={player}", [](Request& request) -> Json {
        return {{"data", Listed(request.Caller(), true)}, {"comingSoonData", Listed(request.Caller(), false)}};
    });
    // The three lists share a signature, so one loop registers them all. Each handler captures its
    // function pointer by value because it runs long after the loop. The doubled braces come out
    // of the formatting as a literal {player}.
    for (const auto& [type, list] : {std::pair("leaderboards", &Leaderboards), std::pair("player-history", &History),
                                     std::pair("recent-winners", &Winners)})
        area.Get(fmt::format("tournaments/list/?type={}&playerid={{player}}", type),
                 [list](Request& request) -> Json { return {{"data", list(request.Caller())}}; });

    area.Fill(Composite::Active, [](Player& player, Json& data) {
        data["tournaments"] = {{"active", Listed(player, true)}, {"comingSoon", Listed(player, false)}};
    });
    area.Fill(Composite::PlayerHistory, [](Player& player, Json& data) { data["tournaments"] = History(player); });
    area.Fill(Composite::RecentWinners, [](Player& player, Json& data) { data["tournaments"] = Winners(player); });
}

} // namespace sandbox::tournaments
