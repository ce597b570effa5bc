/*
 * Picks notes by the places left before each win: a climb near the end, ticks in a large round
 * until then, or else note 1.
 */
#include "bingo/round/panels/WinnerNotes.h"

std::vector<WinnerNote> WinnerNotes(int total, int remaining, int newWinners) {
    constexpr int largeRound = 30, mediumRound = 15, prizesPerTick = 10;
    const int topNote = total >= largeRound ? 22 : total >= mediumRound ? 15 : 8;
    const bool isClimbing = remaining < topNote - 1;

    std::vector<WinnerNote> notes;
    for (int winner = 0; winner < newWinners; ++winner) {
        // With 10 prizes, 2 left and 2 new winners, this is 4 then 3, giving notes 5 and 6.
        const int leftBefore = remaining + newWinners - winner;
        if (total >= largeRound && !isClimbing) {
            if (leftBefore % prizesPerTick == 0) notes.push_back({1, 1, true});
        } else if (const int note = isClimbing ? topNote - leftBefore + 1 : 1; leftBefore > 0 && note >= 1) {
            notes.push_back({note, winner});
        }
    }
    return notes;
}
