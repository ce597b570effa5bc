#pragma once

#include "sandbox/players/Prize.h"

namespace sandbox::bingo {

struct Points {
    std::string tournamentId;
    int pointsThisBingo = 0;
    int totalPoints = 0;
    JSON_FIELDS(tournamentId, pointsThisBingo, totalPoints)
};

/// The ids of the running tournaments that an entry counts for.
std::vector<std::string> TournamentsEntered(const World& world, bool withGoldenTicket);
/// What a bingo in this place earns, in every tournament alike.
int PointsForPlace(int place);
int PointsHeld(World& world, const std::string& tournamentId, const std::string& playerId);
/// Tournaments that have ended meanwhile are left out.
std::vector<Points> AddPoints(Player& player, const std::vector<std::string>& tournamentIds, int points);

} // namespace sandbox::bingo
