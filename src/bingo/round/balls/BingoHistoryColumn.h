/*
 * Numbers its cells from the column's index: column 1 starts after 15, so its first cell shows 16.
 */
#pragma once

#include "bingo/round/BingoModel.h"
#include "bingo/round/balls/BingoHistoryCell.h"

/// The numbers of one letter on the called-ball board.
class BingoHistoryColumn : public Component {
public:
    void Initialize() {
        int number = column * BingoModel::perColumn;
        for (const auto& cell : m_cell)
            cell->Initialize(++number);
    }
    // `index` counts from 0 within the column.
    void MarkCell(int index) { m_cell.at(index)->Mark(); }

private:
    const std::vector<Weak<BingoHistoryCell>> m_cell = Field("m_cell");
    const int column = Field("column");
};
