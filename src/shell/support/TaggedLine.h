#pragma once

#include "engine/Diagnostics.h"

#include <source_location>

/// The form of console line that `DebugUtil` and `DUtil` share.
namespace TaggedLine {

/// An error also says where it came from. The assert type writes nothing.
void Write(const std::string& message, Console::LogType type, std::source_location caller);

/// Without its class, result or parameters.
std::string MethodName(std::source_location place);

} // namespace TaggedLine
