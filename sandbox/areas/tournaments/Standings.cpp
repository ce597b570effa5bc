/*
 * Ranks a player among simulated rivals, and tells how far their entries in a tournament have
 * gone. No ranking is stored: each Standings is worked out anew from the tournament's id, the time
 * and the player's rounds. Entries are keyed by Id and rounds by GameId, so a lookup with the
 * wrong one finds nothing.
 */
#include "sandbox/areas/tournaments/Standings.h"

#include "sandbox/areas/slots/Machines.h"

namespace sandbox::tournaments {
namespace {

constexpr double bestRivalScore = 20'000'000;
/// Of a rival's final score, so that a tournament is worth looking at from its first minute.
constexpr double headStart = 0.3;

} // namespace

Standings::Standings(Player& player, const Tournament& tournament) {
    const int64_t now = player.world->NowMilliseconds();
    if (now < tournament.Start()) return;

    // One fraction is drawn per rival, in the order of Regulars, so an extra draw or another order
    // would change who scores what.
    Chance dice(tournament.Id());
    const double pace = headStart + (1 - headStart) * tournament.Progress(now);
    for (const Regular& rival : Regulars(*player.world)) {
        // Cubed: many low scores and a few high ones, as at the machines.
        const auto hundreds = static_cast<int64_t>(std::pow(dice.Fraction(), 3) * bestRivalScore * pace / 100);
        // Gives multiples of 100, and never less than 100. A fraction of 0.5 makes 750,100 at the
        // start and 2,500,100 at the end.
        places.push_back({rival.id, rival.name, rival.photo, 0, (hundreds + 1) * 100});
    }
    if (const auto* round = RoundOf(player, tournament)) {
        const int64_t best = std::max(round->score, player.State<Entries>().byId[tournament.Id()].bestEarlierScore);
        places.push_back({player.id, player.name, player.photo, 0, best, true});
    }

    // The player was added last and the sort is stable, so on equal scores the rivals rank above
    // them.
    std::ranges::stable_sort(places, std::greater(), &Place::score);
    for (int rank = 1; Place & place : places) {
        place.rank = rank++;
        if (place.isPlayer) own = place;
    }
}

std::vector<Place> Standings::Top(size_t count) const {
    return {places.begin(), places.begin() + std::min(count, places.size())};
}

slots::TournamentRound* RoundOf(Player& player, const Tournament& tournament) {
    auto& rounds = player.State<slots::TournamentRounds>().byId;
    const auto round = rounds.find(tournament.GameId());
    return round == rounds.end() ? nullptr : &round->second;
}

int RoundsPlayed(Player& player, const Tournament& tournament) {
    const auto& entries = player.State<Entries>().byId;
    const auto entry = entries.find(tournament.Id());
    return entry == entries.end() ? 0 : entry->second.rounds;
}

bool HasOpenRound(Player& player, const Tournament& tournament) {
    // A round stays open while its credits cover the first bet of the tournament ladder, or while
    // free spins are left.
    const auto* round = RoundOf(player, tournament);
    return round &&
           (round->credits >= slots::BetLadders()[slots::tournamentCategory].front() || round->seat.freeSpins > 0);
}

bool HasUsedAllEntries(Player& player, const Tournament& tournament) {
    const int most = tournament.series->mostEntries;
    return most >= 0 && RoundsPlayed(player, tournament) >= most;
}

} // namespace sandbox::tournaments
