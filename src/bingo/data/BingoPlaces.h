#pragma once

#include "bingo/data/BingoListModels.h"

/// Places in a prize table, whose rows each cover `numWinners` of them. The first place is 1. Each is none where a
/// table that it counts from cannot be read: nothing counted from one shows.
namespace BingoPlaces {

std::optional<int> Count(const BingoPrizeTable& table);
/// Nothing past the last place.
std::optional<PrizeDataModel> PrizeFor(const BingoPrizeTable& table, int place);

// A tournament, which may be null, adds its points to a round's prizes and can reward more places than the round, so
// its points table counts as the round's does.
std::optional<int> Count(const BingoItemDataModel& round, const BingoTournamentPtr& tournament);
std::optional<PrizeDataModel> PrizeFor(const BingoItemDataModel& round, const BingoTournamentPtr& tournament,
                                       int place);
/// What the next bingo of a round wins: as `PrizeFor`, but a place past the last of the points table still wins the
/// points of its last row.
std::optional<PrizeDataModel> NextPrizeFor(const BingoItemDataModel& round, const BingoTournamentPtr& tournament,
                                           int place);

} // namespace BingoPlaces
