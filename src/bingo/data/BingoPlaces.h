#pragma once

#include "bingo/data/BingoListModels.h"

/// Places in a prize table, whose rows each cover `numWinners` of them. The first place is 1.
namespace BingoPlaces {

using Table = std::vector<PrizeDataModel>;

int Count(const Table& table);
/// Nothing past the last place.
PrizeDataModel PrizeFor(const Table& table, int place);

// A tournament, which may be null, adds its points to a round's prizes and can reward more places than the round.
int Count(const BingoItemDataModel& round, const BingoTournamentPtr& tournament);
PrizeDataModel PrizeFor(const BingoItemDataModel& round, const BingoTournamentPtr& tournament, int place);
/// What the next bingo of a round wins: as `PrizeFor`, but a place past the last of the points table still wins the
/// points of its last row.
PrizeDataModel NextPrizeFor(const BingoItemDataModel& round, const BingoTournamentPtr& tournament, int place);

} // namespace BingoPlaces
