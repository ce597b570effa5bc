#pragma once

#include <vector>

struct WinnerNote {
    int note;
    /// How many beats after the record it sounds; 0 is at once.
    int beat;
    /// One of the even ticks that mark every tenth prize of a large round.
    bool isTick = false;
    bool operator==(const WinnerNote&) const = default;
};

/// The notes for winners who arrive together. They climb as the last prizes go. `remaining` may be negative.
std::vector<WinnerNote> WinnerNotes(int total, int remaining, int newWinners);
