#pragma once

#include <array>
#include <string>

/// One day of the login streak, as the daily wheel shows it.
struct StreakOrb {
    enum class When { Past, Today, Future };

    std::string multiplier;
    std::string day;
    When when;
    bool hasArrow;
};

/// The days around `today`, which counts from 1. The last orb is always the streak's highest day.
std::array<StreakOrb, 5> StreakOrbs(int today);
