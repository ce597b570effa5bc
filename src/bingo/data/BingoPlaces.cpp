#include "bingo/data/BingoPlaces.h"

namespace BingoPlaces {

int Count(const Table& table) {
    int64_t places = 0;
    // No place past a row whose count cannot be read is known.
    for (const PrizeDataModel& row : table) {
        if (!row.numWinners.Number()) break;
        places += *row.numWinners.Number();
    }
    return static_cast<int>(std::clamp<int64_t>(places, 0, std::numeric_limits<int>::max()));
}

namespace {

/// Null past the last place.
const PrizeDataModel* RowFor(const Table& table, int place) {
    int64_t covered = 0;
    for (const PrizeDataModel& row : table) {
        if (!row.numWinners.Number()) return nullptr;
        covered += *row.numWinners.Number();
        if (covered >= place) return &row;
    }
    return nullptr;
}

PrizeDataModel PrizeOrLastFor(const Table& table, int place) {
    if (const auto* row = RowFor(table, place)) return *row;
    return table.empty() ? PrizeDataModel() : table.back();
}

} // namespace

PrizeDataModel PrizeFor(const Table& table, int place) {
    const auto* row = RowFor(table, place);
    return row ? *row : PrizeDataModel();
}

int Count(const BingoItemDataModel& round, const BingoTournamentPtr& tournament) {
    return std::max(Count(round.tier1Prize), tournament ? Count(tournament->pointAllocation) : 0);
}

PrizeDataModel PrizeFor(const BingoItemDataModel& round, const BingoTournamentPtr& tournament, int place) {
    PrizeDataModel sum;
    sum.AddToPrize(PrizeFor(round.tier1Prize, place));
    if (tournament) sum.AddToPrize(PrizeFor(tournament->pointAllocation, place));
    return sum;
}

PrizeDataModel NextPrizeFor(const BingoItemDataModel& round, const BingoTournamentPtr& tournament, int place) {
    PrizeDataModel sum;
    sum.AddToPrize(PrizeFor(round.tier1Prize, place));
    if (tournament) sum.AddToPrize(PrizeOrLastFor(tournament->pointAllocation, place));
    return sum;
}

} // namespace BingoPlaces
