#pragma once

#include "core/Model.h"

/// One row of the ranking inside a machine.
struct TournamentPlayerData {
    int rank = 0;
    uint64_t score = 0;
    std::string playerName;
    std::string playerPhoto;
    bool isPlayer = false;
    JSON_FIELDS(rank, score, playerName, playerPhoto, isPlayer)
};
