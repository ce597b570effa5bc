#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file in one step, so a killed process leaves the old content or the new, never a mix.
/// Makes the folder when it is missing.
[[nodiscard]] bool Replace(const std::filesystem::path& path, std::string_view content);

/// A new, empty folder, which the caller removes. Throws when none can be made.
std::filesystem::path MakeTemporaryDirectory();

} // namespace Files
