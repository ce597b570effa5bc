#pragma once

#include "core/Amount.h"

/// One row of the ranking inside a machine.
struct TournamentPlayerData {
    Count<int> rank;
    Count<uint64_t> score;
    std::string playerName;
    std::string playerPhoto;
    bool isPlayer = false;
    JSON_FIELDS(rank, score, playerName, playerPhoto, isPlayer)

    /// Whether the reply spoilt its standing.
    bool Spoilt() const { return rank.Spoilt() || score.Spoilt(); }
};
