#pragma once

#include <optional>
#include <string>
#include <string_view>

/// An absolute address in its parts: scheme://host/path?query#fragment. They keep their escapes.
struct Uri {
    /// In lower case.
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;

    /// Nothing when the text does not start with a scheme.
    static std::optional<Uri> Parse(std::string_view text);

    /// The unescaped value of the first key of that name, in any case; empty when there is none.
    std::string QueryValue(std::string_view key) const;
};
