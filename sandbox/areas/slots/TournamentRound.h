#pragma once

#include "sandbox/areas/slots/Spin.h"

namespace sandbox::slots {

/// What a player has in one tournament. The tournament's area makes it at a buy-in, as
/// `player.State<TournamentRounds>().byId[tournamentId] = {...}`, and adds the standings to replies by filling
/// `Composite::TournamentStandings`. Spins then stake and win these credits, and leave the player's coins alone.
struct TournamentRound {
    /// The one machine that it is played on.
    std::string theme;
    int64_t endEpoch = 0;
    int64_t credits = 0;
    /// All that was won.
    int64_t score = 0;
    Seat seat;
    JSON_FIELDS(theme, endEpoch, credits, score, seat)
};

struct TournamentRounds {
    static constexpr auto storedAs = "tournamentRounds";
    std::map<std::string, TournamentRound> byId;
    JSON_FIELDS(byId)
};

} // namespace sandbox::slots
