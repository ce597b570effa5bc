#pragma once

#include <string>

namespace DebugLogger {

/// A console line in a colour: 1 yellow, 2 orange, 3 blue, 4 green, any other red.
void Log(const std::string& message, int color);

} // namespace DebugLogger
