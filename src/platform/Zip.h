#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Zip files in memory. Nothing is ever unpacked to disk.
namespace Zip {

/// Contents by path.
using Entries = std::map<std::string, std::string>;

/// Nothing when the file is damaged, or would unpack to more than `mostBytes`.
std::optional<Entries> Read(std::string_view archive, size_t mostBytes);
/// Stores without compressing: pictures are compressed already.
std::string Write(const Entries& entries);

} // namespace Zip
