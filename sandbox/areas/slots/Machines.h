#pragma once

#include <array>
#include <string>
#include <vector>

namespace sandbox::slots {

/// In the order of their numbers on the wire.
enum class Mechanic { ProgressiveJackpot, Cumulative, ExpandedWild, WildConverter, WildMultiplier, StickyWild, Normal };

/// The bet categories that a player unlocks. The one after them is for tournaments.
inline constexpr int categoryCount = 3;
inline constexpr int tournamentCategory = categoryCount;

/// The largest cash prize of each category, in dollars.
inline constexpr std::array<int, categoryCount> mostCash = {25, 100, 500};
/// The level from which the home can be decorated, and furniture drops.
inline constexpr int designHomeLevel = 5;

struct Machine {
    std::string theme;
    int themeValue;
    Mechanic mechanic;
    /// Divides every bet.
    int lineCount;
    std::array<int, categoryCount> unlockLevels;
    std::array<int, categoryCount> unlockDiamonds;

    /// Such as "stickywild-sushiroll".
    std::string Key() const;
};

/// In catalogue order.
const std::vector<Machine>& Machines();
/// By its theme, in any case, or by its key. Null when there is none.
const Machine* FindMachine(std::string_view themeOrKey);
/// The total bets of each category.
const std::vector<std::vector<int64_t>>& BetLadders();

} // namespace sandbox::slots
