#pragma once

#include <filesystem>

namespace sandbox {

/// A self-signed certificate for this machine's loopback names, and its key, as PEM files.
struct Certificate {
    /// The one kept in `folder`, made on first use. It can vouch for nothing but itself.
    static Certificate In(const std::filesystem::path& folder);

    std::filesystem::path file;
    std::filesystem::path keyFile;
};

} // namespace sandbox
