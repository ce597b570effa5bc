#include "sandbox/areas/bingo/Records.h"

#include "sandbox/Area.h"
#include "sandbox/areas/bingo/Rooms.h"

namespace sandbox::bingo {
namespace {

constexpr size_t rowsKept = 25;

/// Newest first.
struct Rows {
    static constexpr auto storedAs = "bingoRows";

    Json& Of(Contest contest) { return contest == Contest::Round ? bingo : bingoTournaments; }

    void Add(Contest contest, Json row) {
        Json& rows = Of(contest);
        rows.insert(rows.begin(), std::move(row));
        if (rows.size() > rowsKept) rows.erase(rowsKept);
    }

    Json bingo = Json::array();
    Json bingoTournaments = Json::array();
    JSON_FIELDS(bingo, bingoTournaments)
};

Json WinnerRow(const Regular& winner, const Win& win, int64_t dateWon) {
    return {{"dateWon", dateWon},        {"gameTitle", win.title},      {"reportingShortCode", win.code},
            {"playerName", winner.name}, {"playerPhoto", winner.photo}, {"prize", Json::array({ToJson(win.prize)})}};
}

/// A new sandbox has a past, so that the list is never empty.
Rows& RecentWinners(World& world) {
    Rows& winners = world.State<Rows>();
    if (!winners.bingo.empty()) return winners;
    const std::vector<Regular> regulars = Regulars(world);
    int index = 0;
    for (const Room& room : Rooms()) {
        const Win win{Contest::Round, {}, room.reportingShortCode, room.title, PrizeForPlace(room.tier1Prize, 1)};
        ++index;
        winners.bingo.push_back(WinnerRow(regulars[index], win, world.Now().AddHours(-index).ToUnixMilliseconds()));
    }
    return winners;
}

} // namespace

void RecordWin(World& world, const Regular& winner, const Win& win) {
    RecentWinners(world).Add(win.contest, WinnerRow(winner, win, world.NowMilliseconds()));
    if (const Player* player = world.FindPlayer(winner.id))
        player->State<Rows>().Add(win.contest,
                                  {{"created", world.NowMilliseconds()},
                                   {win.contest == Contest::Round ? "bingoId" : "tournamentId", win.contestId},
                                   {"reportingShortCode", win.code},
                                   {"gameTitle", win.title},
                                   {"prize", ToJson(win.prize)}});
}

SANDBOX_AREA(BingoRecords) {
    for (const auto& [prefix, contest] : {std::pair{"", Contest::Round}, {"tournament-", Contest::Tournament}}) {
        const std::string lists = std::string("bingo/list/{player}/") + prefix;
        area.Get(lists + "player-history", [contest](Request& request) -> Json {
            return {{"data", request.Caller().State<Rows>().Of(contest)}};
        });
        area.Get(lists + "recent-winners",
                 [contest](Request& request) -> Json { return {{"data", RecentWinners(request.world).Of(contest)}}; });
    }
    area.Fill(Composite::PlayerHistory, [](Player& player, Json& data) { data.update(ToJson(player.State<Rows>())); });
    area.Fill(Composite::RecentWinners,
              [](Player& player, Json& data) { data.update(ToJson(RecentWinners(*player.world))); });
}

} // namespace sandbox::bingo
