/*
 * Keeps bundle archives as files in a folder for each version and turns names, addresses and
 * responses into a Result. LoadLocally tries the kept file, then a file address, and returns
 * nothing when the network is needed; the caller then gives the response to Accept. New data from
 * either route ends in Store, which opens the archive before it writes.
 */
#include "shell/assets/BundleCache.h"

#include "core/Files.h"
#include "engine/world/Application.h"

#include <algorithm>

namespace {

constexpr std::string_view fileScheme = "file://";

/// The name becomes a file's name.
bool IsSafeName(const std::string& name) {
    // level9 passes and a/b does not. Taking unsigned char matters, as isalnum is undefined for
    // negative values other than EOF.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_' || letter == '-';
    });
}

} // namespace

std::string BundleCache::UrlOfFile(const std::string& path) {
    return std::string(fileScheme) + path;
}

std::string BundleCache::PathOf(const std::string& name) const {
    return Application::DataDirectory() / "bundles" / std::to_string(m_version) / name;
}

bool BundleCache::Holds(const std::string& name) const {
    std::error_code unreadable;
    // Tells only that the file is there, not that it opens. With the error code, a failed check
    // gives false instead of throwing.
    return IsSafeName(name) && std::filesystem::is_regular_file(PathOf(name), unreadable);
}

std::optional<BundleCache::Result> BundleCache::LoadLocally(const std::string& name, const std::string& url) const {
    // Checked before PathOf makes a path of the name.
    if (!IsSafeName(name)) return Result{.error = "Invalid bundle name"};
    if (const auto cached = Files::Read(PathOf(name))) {
        if (const AssetBundle bundle = AssetBundle::Open(*cached)) return Result{.bundle = bundle};
        // It was damaged on disk: fetch it anew.
        std::error_code ignored;
        std::filesystem::remove(PathOf(name), ignored);
    }
    if (!url.starts_with(fileScheme)) return std::nullopt;
    return Store(name, Files::Read(url.substr(fileScheme.size())).value_or(""));
}

BundleCache::Result BundleCache::Accept(const std::string& name, const HttpResponse& response) const {
    if (response.Succeeded()) return Store(name, response.body);
    if (!response.transportError.empty()) return {.error = response.transportError};
    return {.error = "HTTP " + std::to_string(response.status)};
}

BundleCache::Result BundleCache::Store(const std::string& name, std::string_view archive) const {
    // Opened first, so data that does not open never replaces a kept file.
    const AssetBundle bundle = AssetBundle::Open(archive);
    if (!bundle) return {.error = "Invalid bundle data"};
    // On a full disk the bundle still serves this once.
    std::ignore = Files::Replace(PathOf(name), archive);
    return {.bundle = bundle};
}
