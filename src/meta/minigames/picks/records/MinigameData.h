#pragma once

#include "meta/minigames/picks/records/PrizePool.h"

#include <array>

/// Pools of prizes, one of which a game draws.
struct MinigameData {
    std::array<PrizePool, 4> Prizes;
    std::vector<int64_t> m_multiplier;

    /// Any slot, the empty ones too.
    const std::vector<int64_t>& GetRandomPool() const;
};
