#pragma once

#include <string>
#include <vector>

/// Times are seconds. A pitch counts semitones, and middle C is 60.
struct Note {
    std::string voice;
    double start = 0;
    double length = 0;
    int pitch = 60;
    double gain = 1;
};

struct Score {
    std::vector<Note> notes;
    /// When set, the sound is exactly this long, and what rings past its end is heard at its start.
    double loopLength = 0;
    /// How much of the room is heard, from 0 to 1.
    double reverb = 0.25;
};

/// "C4", "F#5" or "Bb2".
int ParsePitch(const std::string& name);
