#pragma once

#include "core/Model.h"

/// The player's points in one bingo tournament.
struct BingoProgressTournamentDataModel {
    std::string tournamentId;
    int tournamentVersion = 0;
    int pointsThisBingo = 0;
    int totalPoints = 0;
    JSON_FIELDS(tournamentId, tournamentVersion, pointsThisBingo, totalPoints)
};
