#pragma once

#include "core/Model.h"

namespace sandbox::slots {

/// One for each player, which every paid spin adds to.
struct PiggyBank {
    static constexpr auto storedAs = "piggyBank";

    int percent = 0;
    int64_t coins = 0;
    JSON_FIELDS(percent, coins)

    bool IsFull() const { return percent >= 100; }
    void Feed(int64_t bet);
};

} // namespace sandbox::slots
