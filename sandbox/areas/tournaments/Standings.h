#pragma once

#include "sandbox/areas/slots/TournamentRound.h"
#include "sandbox/areas/tournaments/Schedule.h"

namespace sandbox::tournaments {

/// A player's part in one tournament. Their best round is the one that counts.
struct Entry {
    int64_t created = 0;
    int rounds = 0;
    int64_t bestEarlierScore = 0;
    bool settled = false;
    JSON_FIELDS(created, rounds, bestEarlierScore, settled)
};

struct Entries {
    static constexpr auto storedAs = "tournamentEntries";
    std::map<std::string, Entry> byId;
    JSON_FIELDS(byId)
};

struct Place {
    std::string playerId;
    std::string playerName;
    std::string playerPhoto;
    int rank = 0;
    int64_t score = 0;
    bool isPlayer = false;
    JSON_FIELDS(playerId, playerName, playerPhoto, rank, score, isPlayer)
};

/// The simulated rivals and, once they have entered, the player.
struct Standings {
    Standings(Player& player, const Tournament& tournament);

    int Players() const { return static_cast<int>(places.size()); }
    std::vector<Place> Top(size_t count) const;

    /// Best first.
    std::vector<Place> places;
    std::optional<Place> own;
};

/// Null before the player has entered.
slots::TournamentRound* RoundOf(Player& player, const Tournament& tournament);
int RoundsPlayed(Player& player, const Tournament& tournament);
/// Whether a spin is still to be had from the last entry.
bool HasOpenRound(Player& player, const Tournament& tournament);
bool HasUsedAllEntries(Player& player, const Tournament& tournament);

} // namespace sandbox::tournaments
