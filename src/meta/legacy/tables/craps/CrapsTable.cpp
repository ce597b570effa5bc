/*
 * Draws two dice, throws them, and sets or clears the point as the throw starts, before they land.
 */
#include "meta/legacy/tables/craps/CrapsTable.h"

#include "engine/world/Random.h"

#include <array>

void CrapsTable::Roll() {
    // A roll is ignored until both dice have finished the last one.
    if (!firstDie->IsDone() || !secondDie->IsDone()) return;
    const int first = Random::Range(1, 7);
    const int second = Random::Range(1, 7);
    firstDie->Roll(throwForce, 0, 0, first);
    secondDie->Roll(throwForce, 0.3f, 0.1f, second);

    constexpr std::array points{4, 5, 6, 8, 9, 10};
    const int total = first + second;
    // With no point, 4 and 2 set it to 6; after that only a 6 or a 7 clears it.
    if (m_point == 0 && std::ranges::find(points, total) != points.end()) {
        m_point = total;
        pointChip->MovePointChip(total, true);
    } else if (m_point != 0 && (total == m_point || total == 7)) {
        m_point = 0;
        pointChip->MovePointChip(0, false);
    }
}
