/*
 * Writes one console line in a colour tag picked by number.
 */
#include "shell/support/DebugLogger.h"

#include "engine/Diagnostics.h"

#include <array>

void DebugLogger::Log(const std::string& message, int color) {
    constexpr std::array openingTags = {"<color=red>", "<color=yellow>", "<color=orange>", "<color=blue>",
                                        "<color=green>"};
    // Checks both ends, so -1 or 5 takes entry 0.
    const bool known = color >= 0 && color < std::ssize(openingTags);
    Console::Write(Console::LogType::Log, openingTags[known ? color : 0] + message + "</color>");
}
