/*
 * Checks both ways of choosing a step on a bet ladder against tables of balances.
 */
#include "slots/engine/rules/BetChoice.h"

#include <gtest/gtest.h>

namespace {

// The closing 0 is no bet: even the largest balance gets step 5.
const SlotsConstants::BetLadder ladder = {1000, 2500, 5000, 7500, 10000, 15000, 0};

TEST(BetChoice, RecommendsTheHighestBetThatTheBalanceCoversManyTimes) {
    // 1,000,000 covers 10,000 exactly 100 times, giving step 4. In the last row, 1000 times 2^63
    // would wrap to 0 in 64 bits and seem affordable.
    const struct {
        uint64_t balance, threshold;
        std::optional<int> step;
    } cases[] = {{1'000'000, 100, 4},  {999'999, 100, 3}, {150'000, 100, 0},          {99'999, 100, {}},
                 {UINT64_MAX, 100, 5}, {0, 0, 5},         {1'000'000, 1ull << 63, {}}};
    for (const auto& [balance, threshold, step] : cases)
        EXPECT_EQ(BetChoice::Recommended(ladder, balance, threshold), step) << balance << " / " << threshold;
}

TEST(BetChoice, TheHighestBetIsSoughtUpwardsFromTheStartingOne) {
    // If the start is out of reach, the answer is one step below it, but not below 0.
    const struct {
        uint64_t balance;
        int start, step;
    } cases[] = {{1'000'000, 0, 5}, {7500, 1, 3}, {10, 3, 2}, {10, 0, 0}, {10, 40, 5}};
    for (const auto& [balance, start, step] : cases)
        EXPECT_EQ(BetChoice::Highest(ladder, balance, start), step) << balance << " from " << start;
}

} // namespace
