#pragma once

#include "bingo/round/BingoModel.h"

#include <optional>
#include <vector>

/// A local bag of balls. A live round is drawn by the backend instead.
class BingoSet {
public:
    BingoSet() { Reset(); }

    void Reset();
    std::optional<BingoModel> Draw();
    std::optional<BingoModel> DrawByType(B_ModelType type);
    int Count() const { return static_cast<int>(m_model.size()); }

    int min = 1;
    int max = BingoModel::ballCount;

private:
    std::optional<BingoModel> TakeOneOf(const std::vector<BingoModel>& candidates, const char* whenNone);

    std::vector<BingoModel> m_model;
};
