#pragma once

#include "core/Amount.h"

#include <algorithm>

/// The player's points in one bingo tournament.
struct BingoProgressTournamentDataModel {
    std::string tournamentId;
    int tournamentVersion = 0;
    Count<int> pointsThisBingo;
    Count<int> totalPoints;
    JSON_FIELDS(tournamentId, tournamentVersion, pointsThisBingo, totalPoints)
};

/// Whether every total of the list can be read, so that the player's may take them: a list with one that cannot
/// leaves the player's all as they were.
inline bool AreTotalsKnown(const std::vector<BingoProgressTournamentDataModel>& totals) {
    return std::ranges::all_of(
        totals, [](const BingoProgressTournamentDataModel& each) { return each.totalPoints.Known().has_value(); });
}
