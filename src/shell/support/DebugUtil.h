#pragma once

#include "core/Format.h"
#include "engine/Diagnostics.h"

#include <source_location>

/// Lines for the engine's console, which is off in a player's app.
namespace DebugUtil {

/// Gates `Log` and `LogMessage` alone.
inline bool ENABLE_DEBUG = false;

void Log(const std::string& p_s);
void LogMessage(const std::string& p_s, Console::LogType type,
                std::source_location caller = std::source_location::current());

void log(std::string_view format, const auto&... paramList) {
    Console::Write(Console::LogType::Log, Format(format, paramList...));
}

void warn(std::string_view format, const auto&... paramList) {
    Console::Write(Console::LogType::Warning, Format(format, paramList...));
}

void error(std::string_view format, const auto&... paramList) {
    Console::Write(Console::LogType::Error, Format(format, paramList...));
}

// With a capital, since `assert` is a macro. Without a text, a failure also stops in the debugger.
void Assert(bool condition);
void Assert(bool condition, const std::string& assertString, bool pauseOnFail = false);

} // namespace DebugUtil
