/*
 * Writes tagged lines behind a switch, and assertion failures without it.
 */
#include "shell/support/DebugUtil.h"

#include "shell/support/TaggedLine.h"

void DebugUtil::Log(const std::string& p_s) {
    LogMessage(p_s, Console::LogType::Log);
}

void DebugUtil::LogMessage(const std::string& p_s, Console::LogType type, std::source_location caller) {
    if (ENABLE_DEBUG) TaggedLine::Write(p_s, type, caller);
}

void DebugUtil::Assert(bool condition) {
    Assert(condition, "", true);
}

void DebugUtil::Assert(bool condition, const std::string& assertString, bool pauseOnFail) {
    if (condition) return;
    // Goes straight to the console, so a failure is written even while ENABLE_DEBUG is false, as
    // it is at first.
    Console::Write(Console::LogType::Error, "assert failed! " + assertString);
    if (pauseOnFail) Console::Break();
}
