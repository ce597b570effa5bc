#pragma once

#include "slots/engine/SlotsConstants.h"

/// Which step of a bet ladder to offer. A ladder may end in a 0, which is never chosen.
namespace BetChoice {

/// The highest step that the balance covers `threshold` times over; nothing when not even the first is.
std::optional<int> Recommended(const SlotsConstants::BetLadder& ladder, uint64_t balance, uint64_t threshold);

/// The step below the first one, from `startingStep` up, that the balance cannot pay.
int Highest(const SlotsConstants::BetLadder& ladder, uint64_t balance, int startingStep);

} // namespace BetChoice
