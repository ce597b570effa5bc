// Entering a tournament, and the standings beside its reels.
#include "sandbox/areas/tournaments/Standings.h"

namespace sandbox::tournaments {
namespace {

constexpr int64_t creditsPerRound = 500'000;
constexpr size_t panelRows = 4;

// The gate for both buying in and asking for details. An unknown id and a run outside its hours
// get the caller's own code, while a locked tier has one code for both. The returned copy still
// points at its series, which lives in a static table.
Tournament Enterable(Request& request, const std::string& notActiveCode) {
    const auto tournament = Tournament::Find(request.Value("tournament"));
    if (!tournament || !tournament->IsRunning(request.world.NowMilliseconds())) throw Refusal(notActiveCode);
    if (request.Caller().GetTier() < tournament->series->tier) throw Refusal("TOURNAMENT_TIER_LOCKED");
    return *tournament;
}

void OpenRound(Player& player, const Tournament& tournament) {
    Entry& entry = player.State<Entries>().byId[tournament.Id()];
    // Only the first round stamps the time of entry.
    if (entry.rounds++ == 0) entry.created = player.world->NowMilliseconds();
    auto& round = player.State<slots::TournamentRounds>().byId[tournament.GameId()];
    // Must come before the round is overwritten, or its score is lost. After rounds of 900 and
    // 400, this holds 900 while the second is played, and Standings takes the larger of the two.
    entry.bestEarlierScore = std::max(entry.bestEarlierScore, round.score);
    round = {.theme = tournament.series->theme, .endEpoch = tournament.End(), .credits = creditsPerRound};
}

/// Charges nothing while a round is open, which makes it safe to repeat.
Json BuyIn(Request& request) {
    Player& player = request.Caller();
    const Tournament tournament = Enterable(request, "TOURNAMENT_BUY_IN__TOURNAMENT_NOT_ACTIVE");
    if (!HasOpenRound(player, tournament)) {
        // Checked before anything is spent, so a player at the limit loses nothing.
        if (HasUsedAllEntries(player, tournament)) throw Refusal("TOURNAMENT_BUY_IN_REBUY_LIMIT_EXCEEDED");
        const Cost& cost = tournament.series->cost;
        player.SpendCoins(cost.cur3);
        player.SpendDiamonds(cost.cur4);
        player.SpendTickets(cost.pCard);
        OpenRound(player, tournament);
    }
    return {{"data", {{"prizeCards", player.PrizeCards()}, {"cur3", player.coins}, {"cur4", player.diamonds}}}};
}

Json Details(Request& request) {
    Player& player = request.Caller();
    const Tournament tournament = Enterable(request, "TOURNAMENT_DETAILS_TOURNAMENT_NOT_ACTIVE");
    const Series& series = *tournament.series;
    // Asking for details is itself the entry when no buy-in is needed, and that includes a
    // tournament priced only in rewarded videos. The limit is tested first, so a player without
    // entries left is not told to buy in.
    if (!HasOpenRound(player, tournament)) {
        if (HasUsedAllEntries(player, tournament)) throw Refusal("TOURNAMENT_DETAILS_REBUY_LIMIT_EXCEEDED");
        if (series.cost.NeedsBuyIn()) throw Refusal("TOURNAMENT_DETAILS_BUY_IN_REQUIRED");
        OpenRound(player, tournament);
    }
    return {{"tournamentId", tournament.GameId()},
            {"buyInRequired", series.cost.NeedsBuyIn()},
            {"buyInCost", ToJson(std::vector{series.cost})},
            {"currentRebuy", RoundsPlayed(player, tournament)},
            {"maxRebuys", series.mostEntries}};
}

void FillPanel(Player& player, Json& reply) {
    const auto tournament = Tournament::Find(reply.value("tournamentId", ""));
    if (!tournament) return;
    const Standings standings(player, *tournament);
    std::vector<Place> rows = standings.Top(panelRows);
    // A player below the rows shown takes the last one: at rank 57 the panel shows places 1, 2, 3
    // and 57.
    if (standings.own && standings.own->rank > std::ssize(rows)) rows.back() = *standings.own;
    reply.update({{"numParticipants", standings.Players()}, {"topPlayersList", ToJson(rows)}});
}

} // namespace

SANDBOX_AREA(TournamentJoining) {
    area.Post("tournaments/buyin/{tournament}/{player}", BuyIn);
    area.Get("tournaments/details/{tournament}/{player}/{machine}", Details);
    area.Fill(Composite::TournamentStandings, FillPanel);
    // Sets the credits of every round the current player has, finished ones included, so a high
    // enough amount reopens those for HasOpenRound.
    area.OnStage("tournamentCredits", [](World& world, const Json& credits) {
        for (auto& [id, round] : world.CurrentPlayer().State<slots::TournamentRounds>().byId)
            round.credits = credits.get<int64_t>();
    });
}

} // namespace sandbox::tournaments
