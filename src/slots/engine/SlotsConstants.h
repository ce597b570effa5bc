#pragma once

#include "core/Amount.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The tables that the slot screen shares. Reels count from the left, rows from the top.
namespace SlotsConstants {

inline constexpr int reelCount = 5;
inline constexpr int rowCount = 3;
inline constexpr int mostLines = 100;
inline constexpr int tournamentCategory = 3;

/// Total bets, ascending.
using BetLadder = std::vector<uint64_t>;
/// As a reply gives it.
using BetLadderReply = std::vector<Amount<uint64_t>>;
/// Whole or not at all: an empty ladder, or one with a bet that cannot be read or of 0, is none, since that bet could
/// neither show nor be played.
std::optional<BetLadder> LadderOf(const BetLadderReply& bets);
/// The row that a line crosses on each reel.
using Payline = std::array<int, reelCount>;

/// By bet category. Each machine replaces these two with its own as it loads.
extern std::vector<BetLadder> SLOTS_BET_VALUES;
extern std::vector<Payline> LinePatterns;
/// The ladder of a stored bet category, which may lie outside the ladders there are: then the nearest. Empty when the
/// machine has none.
const BetLadder& BetLadderOf(int category);

/// The left edge, the middle of each reel, and the right edge.
inline constexpr std::array<float, reelCount + 2> LINE_X_POSITION = {-7.88f, -3.5f, -1.75f, 0, 1.75f, 3.5f, 7.88f};
inline constexpr std::array<float, rowCount> LINE_Y_POSITION = {1.6f, -0.1f, -1.8f};
extern const std::array<std::string_view, mostLines> LINE_COLORS;

/// For three-reel tables.
inline constexpr int ClassicLinePatterns[9][3] = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0},
                                                  {1, 0, 1}, {1, 2, 1}, {2, 1, 2}, {0, 1, 0}};

/// The furniture sets from `FurnitureType::NewYear` on.
extern const std::array<std::string_view, 20> HOLIDAY_NAME;

} // namespace SlotsConstants
