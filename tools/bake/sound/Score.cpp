/*
 * Reads a note name as a semitone number; a letter's place in the string is its distance from C.
 */
#include "tools/bake/sound/Score.h"

#include <stdexcept>

int ParsePitch(const std::string& name) {
    const size_t step = name.size() >= 2 ? std::string_view("C_D_EF_G_A_B").find(name[0]) : std::string::npos;
    if (step == std::string::npos || !std::isdigit(name.back())) throw std::runtime_error(name + " is not a note.");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // "F#5" is 12 * 6 + 5 + 1 = 78.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(step) + accidental;
}
