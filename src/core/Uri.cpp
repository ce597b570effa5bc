/*
 * Splits an absolute address into scheme, host, path and query, and looks up values in the query.
 * Parse drops the fragment and leaves escapes as they are; QueryValue unescapes only after
 * splitting, so an escaped separator stays inside its name or value.
 */
#include "core/Uri.h"

#include "core/Encoding.h"
#include "core/Text.h"

#include <algorithm>
#include <cctype>

namespace {

/// What stands before the first separator, and what after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    // Without a separator the first part is the whole text and the second is empty.
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

bool IsScheme(std::string_view text) {
    const auto isAllowed = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '+' || letter == '-' || letter == '.';
    };
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, isAllowed);
}

std::string UnescapeQueryPart(std::string_view text) {
    // Plus signs become blanks before unescaping, so that an escaped plus is not turned into a
    // blank as well.
    return Encoding::UnescapeUrl(Text::Replace(text, "+", " "));
}

} // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    // The views below point into this string, so it must outlive them until the parts are copied.
    const std::string trimmed = Text::Trim(text);
    const auto [scheme, rest] = Cut(trimmed, ':');
    // Equal sizes mean that no colon was found.
    if (scheme.size() == trimmed.size() || !IsScheme(scheme)) return std::nullopt;

    // The fragment is cut off first, so a "?" after "#" does not start a query.
    auto [place, query] = Cut(Cut(rest, '#').first, '?');
    std::string_view host;
    if (place.starts_with("//")) {
        host = Cut(place.substr(2), '/').first;
        // The path keeps its leading slash: "//a.b/c" has the host "a.b", and removing 2 + 3
        // characters leaves "/c".
        place.remove_prefix(2 + host.size());
    }
    return Uri{Text::ToLower(scheme), std::string(host), std::string(place), std::string(query)};
}

std::string Uri::QueryValue(std::string_view key) const {
    for (const std::string& pair : Text::Split(query, "&")) {
        const auto [name, value] = Cut(pair, '=');
        if (Text::EqualsIgnoringCase(UnescapeQueryPart(name), key)) return UnescapeQueryPart(value);
    }
    return {};
}
