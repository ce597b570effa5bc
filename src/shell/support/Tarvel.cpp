/*
 * Sorts log calls by level into exception reports, plain crash-log lines or nothing.
 */
#include "shell/support/Tarvel.h"

#include "services/crash/CrashReportManager.h"

#include <stdexcept>

namespace {

// The comparison is exact, so "exception" in lower case does not count.
bool IsExceptionLevel(std::string_view level) {
    return level == "E" || level == "EX" || level == "EXCEPTION";
}

bool IsErrorLevel(std::string_view level) {
    return level == "ERR" || level == "ERROR";
}

} // namespace

void Tarvel::Log(const std::string& data, std::string_view logLevel, std::string_view /*color*/, bool notify) {
    if (IsErrorLevel(logLevel) || IsExceptionLevel(logLevel))
        CrashReportManager::Instance()->LogException(std::runtime_error(data));
    else if (notify)
        CrashReportManager::Instance()->Log(data);
}

// At "ERR" or "ERROR" only the message survives, since the text overload wraps it in a new
// runtime_error.
void Tarvel::Log(const std::exception& data, std::string_view logLevel, std::string_view color, bool notify) {
    if (IsExceptionLevel(logLevel))
        CrashReportManager::Instance()->LogException(data);
    else
        Log(data.what(), logLevel, color, notify);
}
