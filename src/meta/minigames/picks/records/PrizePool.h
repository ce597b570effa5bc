/*
 * Wraps one list of 64-bit prizes, empty until filled.
 */
#pragma once

#include <cstdint>
#include <vector>

struct PrizePool {
    std::vector<int64_t> m_prizes;
};
