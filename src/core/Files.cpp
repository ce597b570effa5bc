/*
 * Reads whole files and replaces them by way of a draft that is renamed over the target. A draft's
 * name ends in its writer's process number, so two processes do not write into the same one. After
 * a successful rename, Replace clears away drafts whose writers are gone. Read and Replace report
 * failure in their result, while MakeTemporaryDirectory throws.
 */
#include "core/Files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

/// A draft whose writer was killed stays behind; one of a process that still runs may be about to land.
void RemoveAbandonedDrafts(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + ".draft";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        pid_t writer = 0;
        const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
        // The rest of the name must be one positive number. Zero or less would make kill address a
        // group of processes.
        if (fault != std::errc() || end != digits.data() + digits.size() || writer <= 0) continue;
        // Signal 0 sends nothing and just asks whether the process exists. ESRCH alone means that
        // it does not; a lack of rights gives another error.
        if (writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) std::filesystem::remove(entry.path(), error);
    }
}

} // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // Opening a folder for reading can succeed, so the type is checked as well.
    if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool Files::Replace(const std::filesystem::path& path, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    // Lies in the target's own folder, since a rename is a single step only within one file
    // system.
    const std::filesystem::path draft = path.string() + ".draft" + std::to_string(getpid());
    std::ofstream file(draft, std::ios::binary);
    const std::string_view first = content.substr(0, content.size() / 2);
    file.write(first.data(), static_cast<std::streamsize>(first.size()));
    // A copy, since the hook may take itself away.
    if (const auto hook = onHalfWritten) {
        file.flush();
        hook(path);
    }
    const std::string_view second = content.substr(first.size());
    file.write(second.data(), static_cast<std::streamsize>(second.size()));
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // the rename can touch the old file.
    file.close();
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) {
        RemoveAbandonedDrafts(path);
        return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

std::filesystem::path Files::MakeTemporaryDirectory() {
    // Not const, because mkdtemp writes the name it chose over the X's.
    std::string pattern = std::filesystem::temp_directory_path() / "brivana-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
    return pattern;
}
