#pragma once

#include "bingo/round/balls/BingoHistoryColumn.h"

/// The board of all 75 numbers, with the called ones marked.
class BingoHistoryController : public Component {
public:
    void Initialize() {
        for (const auto& column : m_column)
            column->Initialize();
    }
    void AddHistory(const BingoModel& ball) {
        m_column.at(ball.Column())->MarkCell((ball.Value() - 1) % BingoModel::perColumn);
    }

private:
    const std::vector<Weak<BingoHistoryColumn>> m_column = Field("m_column");
};
