/*
 * Finds what a place wins by walking a table's rows and adding up the places each one covers. The
 * calls that take a round and a tournament look the place up in both tables and add the two prizes
 * into one. Whether the tables can be read is settled first, so a spoilt one makes the whole
 * answer none, while a place past the last row only adds an empty prize.
 */
#include "bingo/data/BingoPlaces.h"

namespace BingoPlaces {
namespace {

using Rows = std::vector<PrizeDataModel>;

// The rows of a table that reads whole can each be read.
int64_t WinnersOf(const PrizeDataModel& row) {
    return *row.numWinners.Number();
}

/// Null past the last place.
const PrizeDataModel* RowFor(const Rows& rows, int place) {
    // Rows for 1, 2 and 5 winners bring the total to 1, 3 and 8: place 3 stops at the second row,
    // place 4 at the third, and place 9 gets null.
    int64_t covered = 0;
    for (const PrizeDataModel& row : rows)
        if ((covered += WinnersOf(row)) >= place) return &row;
    return nullptr;
}

PrizeDataModel PrizeFor(const Rows& rows, int place) {
    const PrizeDataModel* row = RowFor(rows, place);
    return row ? *row : PrizeDataModel();
}

PrizeDataModel PrizeOrLastFor(const Rows& rows, int place) {
    if (const PrizeDataModel* row = RowFor(rows, place)) return *row;
    return rows.empty() ? PrizeDataModel() : rows.back();
}

struct Tables {
    const Rows& prizes;
    /// Null without a tournament.
    const Rows* points;
};

/// None where the round's table or the tournament's points cannot be read.
std::optional<Tables> TablesOf(const BingoItemDataModel& round, const BingoTournamentPtr& tournament) {
    const Rows* prizes = round.tier1Prize.Rows();
    const Rows* points = tournament ? tournament->pointAllocation.Rows() : nullptr;
    // Null points are fine without a tournament; with one they mean that its table is spoilt.
    if (!prizes || (tournament && !points)) return std::nullopt;
    // The result points into the round and the tournament, so it must not outlive them.
    return Tables{*prizes, points};
}

} // namespace

std::optional<int> Count(const BingoPrizeTable& table) {
    const Rows* rows = table.Rows();
    if (!rows) return std::nullopt;
    int64_t places = 0;
    for (const PrizeDataModel& row : *rows)
        places += WinnersOf(row);
    // Summed in 64 bits and capped, so that a huge table gives the largest int and does not wrap
    // round to a negative count.
    return static_cast<int>(std::min<int64_t>(places, std::numeric_limits<int>::max()));
}

std::optional<PrizeDataModel> PrizeFor(const BingoPrizeTable& table, int place) {
    const Rows* rows = table.Rows();
    if (!rows) return std::nullopt;
    return PrizeFor(*rows, place);
}

std::optional<int> Count(const BingoItemDataModel& round, const BingoTournamentPtr& tournament) {
    const std::optional<int> prizes = Count(round.tier1Prize);
    const std::optional<int> points = tournament ? Count(tournament->pointAllocation) : 0;
    if (!prizes || !points) return std::nullopt;
    // Both tables start at place 1 and overlap, so the longer one decides: 3 prize places and 10
    // points places make 10, not 13.
    return std::max(*prizes, *points);
}

std::optional<PrizeDataModel> PrizeFor(const BingoItemDataModel& round, const BingoTournamentPtr& tournament,
                                       int place) {
    const auto tables = TablesOf(round, tournament);
    if (!tables) return std::nullopt;
    PrizeDataModel sum;
    sum.AddToPrize(PrizeFor(tables->prizes, place));
    if (tables->points) sum.AddToPrize(PrizeFor(*tables->points, place));
    return sum;
}

std::optional<PrizeDataModel> NextPrizeFor(const BingoItemDataModel& round, const BingoTournamentPtr& tournament,
                                           int place) {
    const auto tables = TablesOf(round, tournament);
    if (!tables) return std::nullopt;
    PrizeDataModel sum;
    sum.AddToPrize(PrizeFor(tables->prizes, place));
    // With points for 10 places, place 12 still takes the points of the last row, while the
    // round's own prizes add nothing past their end.
    if (tables->points) sum.AddToPrize(PrizeOrLastFor(*tables->points, place));
    return sum;
}

} // namespace BingoPlaces
