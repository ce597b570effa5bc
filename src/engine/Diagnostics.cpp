/*
 * Collects fault texts in a locked list and writes console lines to a replaceable sink or to
 * standard error. Contain catches whatever an action throws and hands it through ReportException
 * to Report, which prints and stores it until TakeFaults empties the list.
 */
#include "engine/Diagnostics.h"

#include "core/Enum.h"

#include <csignal>
#include <mutex>

#include <fmt/format.h>

namespace {

constexpr size_t mostFaultsKept = 100;

std::mutex faultsLock;
std::vector<std::string> faults;

bool consoleEnabled = true;
std::function<void(Console::LogType, const std::string&)> consoleSink;

} // namespace

void Diagnostics::Report(const std::string& fault) {
    const std::scoped_lock lock(faultsLock);
    fmt::print(stderr, "fault: {}\n", fault);
    // Beyond 100 stored faults, later ones are still printed but not kept.
    if (faults.size() < mostFaultsKept) faults.push_back(fault);
}

void Diagnostics::ReportException() {
    try {
        // Rethrows the exception in flight to learn its type. Call this only from within a catch
        // handler: with no exception in flight, a bare throw ends the program.
        throw;
    } catch (const std::exception& exception) {
        Report(exception.what());
    } catch (...) {
        Report("An exception of an unknown type.");
    }
}

void Diagnostics::Contain(const Action& action) {
    try {
        if (action) action();
    } catch (...) {
        ReportException();
    }
}

std::vector<std::string> Diagnostics::TakeFaults() {
    const std::scoped_lock lock(faultsLock);
    return std::exchange(faults, {});
}

void Console::SetEnabled(bool enabled) {
    consoleEnabled = enabled;
}

void Console::Write(LogType type, const std::string& line) {
    if (!consoleEnabled) return;
    if (consoleSink)
        consoleSink(type, line);
    else
        fmt::print(stderr, "{}: {}\n", EnumName(type), line);
}

void Console::Break() {
    // A debugger sees the signal first; without one it is ignored.
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, previous);
}

void Console::Redirect(std::function<void(LogType, const std::string&)> sink) {
    consoleSink = std::move(sink);
}
