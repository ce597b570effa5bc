#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file in one step, so a killed process leaves the old content or the new, never a mix.
/// Makes the folder when it is missing.
[[nodiscard]] bool Replace(const std::filesystem::path& path, std::string_view content);
/// Called with the path once half of a replacement is in its draft, so that a test can stop a process mid-write.
inline std::function<void(const std::filesystem::path&)> onHalfWritten;

/// A new, empty folder, which the caller removes. Throws when none can be made.
std::filesystem::path MakeTemporaryDirectory();

} // namespace Files
