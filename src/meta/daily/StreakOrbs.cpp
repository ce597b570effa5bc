/*
 * Builds the five orbs of a streak: a run of days that starts the day before today, shortened by a
 * gap and the highest day while later days do not fit.
 */
#include "meta/daily/StreakOrbs.h"

#include "core/Format.h"

namespace {

constexpr int highestDay = 10;
/// From here on, all the days that are left fit.
constexpr int firstOfTheLastDays = 6;

StreakOrb OrbOf(int day, int today) {
    using enum StreakOrb::When;
    return {.multiplier = Format("x{0}", day),
            .day = Format("Day {0}{1}", day, day == highestDay ? "+" : ""),
            .when = day < today ? Past : (day == today ? Today : Future),
            .hasArrow = day != highestDay};
}

} // namespace

std::array<StreakOrb, 5> StreakOrbs(int today) {
    const int first = std::clamp(today - 1, 1, firstOfTheLastDays);
    std::array<StreakOrb, 5> orbs;
    for (int orb = 0; orb < std::ssize(orbs); ++orb)
        orbs[orb] = OrbOf(first + orb, today);
    // Today 3 gives days 2, 3, 4, the gap and 10; today 8 gives 6 to 10.
    if (first < firstOfTheLastDays) {
        orbs[3] = {"...", "", StreakOrb::When::Future, true};
        orbs[4] = OrbOf(highestDay, today);
    }
    return orbs;
}
