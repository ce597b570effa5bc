#pragma once

#include "core/Json.h"

#include <optional>
#include <string>

/// The hosts, keys and ids of one deployment, from one JSON file. "marketing.apiKey" is the member `apiKey` of its
/// object `marketing`. Every key is listed in Configuration.cpp, so that a bad file is caught at the start.
namespace Configuration {

/// Returns what is wrong with it, naming the value.
[[nodiscard]] std::optional<std::string> Load(const Json& configuration);

/// An optional value that was left out is empty, 0 or false.
std::string GetText(std::string_view key);
int64_t GetNumber(std::string_view key);
bool GetFlag(std::string_view key);

} // namespace Configuration
