#pragma once

#include "bingo/results/BingoWinnerItem.h"

/// The rows under one parent.
class BingoRowList {
public:
    explicit BingoRowList(Node parent) : m_parent(std::move(parent)) {}

    int Count() const { return static_cast<int>(m_rows.size()); }
    void Clear();
    BingoWinnerItem& Add(const Template& look);
    /// The player's first row, if the list has one.
    Weak<BingoWinnerItem> FirstOwn() const;
    /// Adds rows for new winners and refills those that changed. Rows beyond the record's winners stay.
    void ShowWinners(const Template& look, const BingoProgressDataModel& record, int limit, bool withMoneyballs);

private:
    struct Row {
        Weak<BingoWinnerItem> item;
        /// Every record repeats all winners; this spares the rows that already show theirs.
        std::string shown;
    };

    Node m_parent;
    std::vector<Row> m_rows;
};
