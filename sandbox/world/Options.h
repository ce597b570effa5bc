#pragma once

#include "core/DateTime.h"

#include <filesystem>
#include <functional>

namespace sandbox {

struct Options {
    /// UTC.
    std::function<DateTime()> clock;
    uint64_t seed = 1;
    /// Without one, nothing outlives the sandbox.
    std::filesystem::path databaseFile;
    /// The baked files: bundles/ and pictures/public/ are served from here.
    std::filesystem::path assetDirectory;
    /// Where clients find the first host.
    std::string origin = "https://localhost:18443";
    /// Players are made rich, of a high level, with the tutorials done.
    bool veterans = false;
    /// Told of an unknown route, and of an exception in an area.
    std::function<void(const std::string& fault)> onFault;
};

} // namespace sandbox
