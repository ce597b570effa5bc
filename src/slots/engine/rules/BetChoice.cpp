/*
 * Picks a step of a bet ladder by what the balance can pay, scanning upwards and stopping at the
 * first step that is too dear, so the steps must ascend.
 */
#include "slots/engine/rules/BetChoice.h"

using SlotsConstants::BetLadder;

namespace {

// {1, 5, 10, 0} gives 2; an empty ladder gives -1, which keeps the loops below from running.
int LastValidStep(const BetLadder& ladder) {
    return static_cast<int>(ladder.size()) - (!ladder.empty() && ladder.back() == 0 ? 2 : 1);
}

} // namespace

std::optional<int> BetChoice::Recommended(const BetLadder& ladder, uint64_t balance, uint64_t threshold) {
    std::optional<int> recommended;
    for (int step = 0; step <= LastValidStep(ladder); ++step) {
        // Dividing avoids the overflow that ladder[step] * threshold could cause. A threshold of 0
        // sets no limit.
        if (threshold > 0 && ladder[step] > balance / threshold) break;
        if (ladder[step] > 0) recommended = step;
    }
    return recommended;
}

// For {1, 5, 10, 0}, a balance of 7 and a start of 0, the scan halts at step 2 and gives 1. The
// result is never below 0, even when nothing can be paid.
int BetChoice::Highest(const BetLadder& ladder, uint64_t balance, int startingStep) {
    const int last = LastValidStep(ladder);
    int step = std::clamp(startingStep, 0, last + 1);
    while (step <= last && ladder[step] <= balance)
        ++step;
    return std::max(step - 1, 0);
}
