#pragma once

#include "prizes/PrizeDataModel.h"

/// The dollars that a prize table pays out in all.
inline float CashPool(const std::vector<PrizeDataModel>& prizes) {
    float pool = 0;
    for (const PrizeDataModel& prize : prizes)
        pool += prize.cur1 * static_cast<float>(prize.numWinners);
    return pool;
}
