#pragma once

#include "core/Json.h"
#include "engine/Host.h"

#include <set>

/// Turns a picture's recipe into WebP bytes. A recipe is an emoji, "💎", or a drawing of assets/drawings/ with its
/// size (at most 2048 x 1536) and values for its properties: {"drawing": "Hall", "size": [1920, 1080], "light": "red"}.
class Easel {
public:
    explicit Easel(std::filesystem::path sourceDirectory);

    /// Changes whenever the picture would.
    std::string Ingredients(const Json& recipe) const;
    std::string Paint(const Json& recipe);
    /// A painted picture, made small. A swatch is only the square at its centre.
    static std::string Icon(const std::string& webp, bool isSwatch);

private:
    void AddSources(const std::string& type, std::set<std::string>& seen, std::string& text) const;

    std::filesystem::path m_source;
    std::map<std::string, std::filesystem::path> m_qmlFiles;
    /// Started only when something has to be drawn.
    std::unique_ptr<Host> m_host;
};
