#pragma once

#include "platform/Http.h"
#include "shell/assets/AssetBundle.h"

/// Downloaded bundles, kept between runs by name and version. Only a bundle that opens is ever kept.
class BundleCache {
public:
    struct Result {
        AssetBundle bundle;
        /// Why there is no bundle.
        std::string error;
    };

    explicit BundleCache(int version) : m_version(version) {}

    bool Holds(const std::string& name) const;
    /// The outcome, when it needs no network: the bundle is cached, its address is a file, or its name is refused.
    std::optional<Result> LoadLocally(const std::string& name, const std::string& url) const;
    Result Accept(const std::string& name, const HttpResponse& response) const;

    /// The address under which `LoadLocally` reads this file.
    static std::string UrlOfFile(const std::string& path);

private:
    std::string PathOf(const std::string& name) const;
    Result Store(const std::string& name, std::string_view archive) const;

    int m_version;
};
