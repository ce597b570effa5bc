#pragma once

#include "core/Action.h"

#include <string>
#include <vector>

/// Faults in our own code: uncaught exceptions, QML warnings, missing fields and pictures.
/// The app carries on after one; any test or pilot script that meets one fails.
namespace Diagnostics {

void Report(const std::string& fault);

/// Reports the exception being handled.
void ReportException();

/// Runs game code on behalf of the engine, so that an exception ends that call alone.
void Contain(const Action& action);

/// The faults since the last call.
std::vector<std::string> TakeFaults();

} // namespace Diagnostics

/// The engine's own logger, for developers. The app switches it off at start.
namespace Console {

enum class LogType { Error, Assert, Warning, Log, Exception };

void SetEnabled(bool enabled);
void Write(LogType type, const std::string& line);
/// Stops in the debugger, if one is attached.
void Break();

/// Sends the lines somewhere other than standard error.
void Redirect(std::function<void(LogType, const std::string&)> sink);

} // namespace Console
