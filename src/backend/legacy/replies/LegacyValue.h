#pragma once

#include "core/DateTime.h"
#include "core/Json.h"

namespace TarvelClient {

/// Null when the text is not JSON. A number without a "." that is no 64-bit integer reads as 0.
Json ReadLegacyJson(std::string_view text);

/// "True" and "False" for flags; empty for null.
std::string TextOf(const Json& value);

/// T is int, int64_t, uint64_t, float, double, DateTime, std::string or Json. Throws when the value is none of T's.
template <class T>
T ConvertTo(const Json& value);

} // namespace TarvelClient
