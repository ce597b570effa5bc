#pragma once

#include "core/Model.h"

namespace sandbox {

/// A player's run of days on which they spun the daily wheel.
struct DailyStreak {
    static constexpr auto storedAs = "dailyStreak";
    static constexpr int highestMultiplier = 10;

    /// For the wheel's coins and for the day's sweepstakes entries.
    int Multiplier() const { return std::clamp(days, 1, highestMultiplier); }

    DateTime lastSpin;
    int days = 0;
    /// Staged, for a journey that crosses midnight and is not about the wheel.
    bool paused = false;
    JSON_FIELDS(lastSpin, days, paused)
};

} // namespace sandbox
