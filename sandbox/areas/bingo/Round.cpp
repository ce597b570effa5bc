#include "sandbox/areas/bingo/Round.h"

#include "sandbox/areas/bingo/Records.h"
#include "sandbox/areas/bingo/Rooms.h"

namespace sandbox::bingo {
namespace {

constexpr int lastBallToJoin = 8;
/// The app stops to reveal a moneyball.
constexpr int moneyballPauseSeconds = 6;

} // namespace

void Pay(Player& player, Entry& entry, const Prize& prize, const std::string& source) {
    const Granted granted = Grant(player, prize, source);
    if (prize.cur1 > 0)
        entry.fulfilment.push_back(
            {{"cur1", prize.cur1}, {"prizeId", granted.prizeId}, {"conversionInfo", granted.conversionInfo}});
    if (const auto vip = std::ranges::find(prize.cur10, "VIP", &Item::type); vip != prize.cur10.end())
        entry.fulfilment.push_back(
            {{"cur10", Json::array({ToJson(*vip)})}, {"vipFulfillmentResult", ValuesAfter(player, prize, granted)}});
}

bool Round::TakesEntries() const {
    return !HasEnded() && winners.empty() && ballsDrawn <= lastBallToJoin;
}

bool Round::IsMoneyballOut() const {
    return moneyball && std::ranges::count(Drawn(), moneyball->ball) > 0;
}

Json Round::Record(const World& world) const {
    const int64_t secondsLeft = std::max<int64_t>(1, (startsAt - world.NowMilliseconds() + 999) / 1000);
    return {{"pk", id},
            {"sk", "BINGO"},
            {"numParticipants", PlayerCount()},
            {"ballDropSeconds", hasStarted ? 0 : secondsLeft},
            {"ballDropOrder", std::vector(Drawn().begin(), Drawn().end())},
            {"roundHasEnded", HasEnded()},
            {"winners", ToJsonText(winners)},
            {"moneyballs", moneyball && IsMoneyballOut() ? ToJsonText(std::vector{*moneyball}) : "[]"}};
}

void Round::Publish(World& world) const {
    world.Publish("onBingoRecordChanged", Record(world));
}

void Round::Advance(World& world) {
    if (!hasStarted) {
        hasStarted = world.NowMilliseconds() >= startsAt;
        Publish(world);
    }
    while (!HasEnded() && world.NowMilliseconds() >= nextBallAt)
        ballsDrawn < ballCount ? DrawBall(world) : End(world);
}

void Round::DrawBall(World& world) {
    const int ball = balls[ballsDrawn++];
    const bool isMoneyball = moneyball && moneyball->ball == ball;
    nextBallAt += int64_t{1000} * (ballSeconds + (isMoneyball ? moneyballPauseSeconds : 0));
    Publish(world);
    for (auto calls = std::ranges::count(rivalCalls, ballsDrawn); calls > 0 && !HasEnded(); --calls) {
        const std::vector<Regular> rivals = Regulars(world);
        AddWinner(world, world.Dice().Pick(rivals), TournamentsEntered(world, true));
    }
}

void Round::AddWinner(World& world, const Regular& who, const std::vector<std::string>& tournaments) {
    // It belongs to first place, and so must not come out after that is taken.
    if (!IsMoneyballOut()) moneyball.reset();
    const std::vector<Prize>& table = RoomOf(id).tier1Prize;
    const int place = static_cast<int>(winners.size()) + 1;
    winners.push_back({who.id, who.name, who.photo, world.NowMilliseconds(), place, PrizeForPlace(table, place)});
    int earned = 0;
    for (const Winner& winner : winners)
        if (winner.playerId == who.id) earned += PointsForPlace(winner.rank);
    for (const std::string& tournament : tournaments)
        winners.back().bingoTournamentData.push_back(
            {tournament, PointsForPlace(place), PointsHeld(world, tournament, who.id) + earned});
    place < PlaceCount(table) ? Publish(world) : End(world);
}

void Round::AddGuaranteedWinners(World& world) {
    std::vector<Player*> unplaced;
    for (const std::string& playerId : entries | std::views::keys)
        if (Player* player = world.FindPlayer(playerId);
            player && std::ranges::count(winners, playerId, &Winner::playerId) == 0)
            unplaced.push_back(player);
    auto next = unplaced.begin();
    for (Prize prize : RoomOf(id).tier2Prize) {
        const int64_t share = (std::ssize(unplaced) * std::exchange(prize.percent, 0) + 99) / 100;
        for (int64_t count = 0; count < share && next != unplaced.end(); ++count, ++next)
            winners.push_back({(*next)->id, (*next)->name, (*next)->photo, world.NowMilliseconds(),
                               static_cast<int>(winners.size()) + 1, prize});
    }
}

void Round::End(World& world) {
    hasStarted = true;
    endedAt = world.NowMilliseconds();
    const Room& room = RoomOf(id);
    const int places = static_cast<int>(winners.size());
    AddGuaranteedWinners(world);
    for (Winner& winner : winners) {
        Player* player = world.FindPlayer(winner.playerId);
        if (player || winner.rank == 1)
            RecordWin(world, {winner.playerId, winner.playerName, winner.playerPhoto},
                      {Contest::Round, id, room.reportingShortCode, room.title, winner.prize});
        if (!player) continue;
        Entry& entry = entries[player->id];
        Pay(*player, entry, winner.prize, room.title);
        if (winner.rank == 1 && moneyball) Pay(*player, entry, moneyball->prize, "Moneyball");
        if (winner.rank <= places)
            winner.bingoTournamentData = AddPoints(*player, entry.tournaments, PointsForPlace(winner.rank));
    }
    for (auto& [playerId, entry] : entries)
        for (const Prize& prize : std::exchange(entry.held, {}))
            if (Player* player = world.FindPlayer(playerId)) Pay(*player, entry, prize, room.title);
    Publish(world);
}

} // namespace sandbox::bingo
