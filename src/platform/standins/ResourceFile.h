#pragma once

#include "core/Json.h"

#include <filesystem>
#include <optional>

/// Remote resources in a JSON file that a person can edit: `{"<resource id>": {"ShouldDisplayCash": false}}`.
class ResourceFile {
public:
    explicit ResourceFile(std::filesystem::path path) : m_path(std::move(path)) {}

    /// Reads the file again. One that is missing or broken holds no resources; what is wrong with it is returned once.
    std::optional<std::string> Refresh();
    /// Null when there is none.
    const Json& Attribute(std::string_view resourceId, std::string_view name) const;

private:
    std::filesystem::path m_path;
    bool m_hasRead = false;
    std::optional<std::string> m_content;
    Json m_resources;
};
