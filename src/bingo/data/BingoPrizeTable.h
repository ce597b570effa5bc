#pragma once

#include "prizes/PrizeDataModel.h"

#include <initializer_list>

/// A prize table of a bingo round or tournament, whose rows each pay `numWinners` places. It is read whole: one row
/// that cannot be read, or a table that is no list of rows, spoils it, since the places, the bingos left and the pool
/// counted from the rest would be short of that row. Its rows are given only when asked, so that each place that
/// counts or shows them says what a spoilt table does.
class BingoPrizeTable {
public:
    BingoPrizeTable() = default;
    /// Spoilt where one of the rows cannot be read.
    BingoPrizeTable(std::vector<PrizeDataModel> rows);
    BingoPrizeTable(std::initializer_list<PrizeDataModel> rows) : BingoPrizeTable(std::vector(rows)) {}

    static BingoPrizeTable Unreadable();

    /// The rows, or null where the reply spoilt the table.
    const std::vector<PrizeDataModel>* Rows() const { return m_spoilt ? nullptr : &m_rows; }
    bool Spoilt() const { return m_spoilt; }

    bool ReadJson(const Json& json);
    // Written back as text that is no list, so that it is read back spoilt and never as a shorter table.
    Json WriteJson() const;

private:
    std::vector<PrizeDataModel> m_rows;
    bool m_spoilt = false;
};
