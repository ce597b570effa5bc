#pragma once

#include "engine/Diagnostics.h"

#include <source_location>

/// Tagged lines for the engine's console, which is off in a player's app. Errors and markers name their caller.
namespace DUtil {

using Caller = std::source_location;

inline bool ENABLE_DEBUG = true;

void EnableDebug(bool bCond);

void Log(const std::string& p_s);
void LogWarning(const std::string& p_s);
void LogError(const std::string& p_s, Caller caller = Caller::current());
void LogMessage(const std::string& p_s, Console::LogType type, Caller caller = Caller::current());

void Assert(bool condition, const std::string& p_s = "FAILED", Caller caller = Caller::current());
void AssertMessage(const std::string& p_s, Caller caller = Caller::current());

void DSTART(Caller caller = Caller::current());
void DFAIL(Caller caller = Caller::current());
void DEND(Caller caller = Caller::current());

} // namespace DUtil
