/*
 * Matches addresses against route patterns with placeholders in braces. Pattern and Match split
 * their text with the same helpers, so both sides compare in the same unescaped form, and Capture
 * then compares piece by piece and collects the values.
 */
#include "sandbox/world/Pattern.h"

#include "core/Encoding.h"
#include "core/Text.h"
#include "sandbox/wire/Http.h"

namespace sandbox {
namespace {

std::vector<std::string> SegmentsOf(std::string_view address) {
    std::vector<std::string> segments = Text::Split(PathOf(address), "/");
    // "/a/" and "/a" are thus the same address.
    if (segments.size() > 1 && segments.back().empty()) segments.pop_back();
    // Unescaped only after the split, so an escaped slash stays inside its segment.
    for (std::string& segment : segments)
        segment = Encoding::UnescapeUrl(segment);
    return segments;
}

Pattern::Values MembersOf(std::string_view address) {
    Pattern::Values members;
    for (const auto& [name, value] : QueryOf(address))
        members[Encoding::UnescapeUrl(name)] = Encoding::UnescapeUrl(value);
    return members;
}

bool Capture(const std::string& shape, const std::string& text, Pattern::Values& values) {
    const size_t brace = shape.find('{');
    if (brace == std::string::npos) return shape == text;
    // The shape "v{n}" takes "v12" and sets n to "12".
    if (!text.starts_with(shape.substr(0, brace))) return false;
    values[Text::Trim(shape.substr(brace), "{.}")] = text.substr(brace);
    return true;
}

} // namespace

Pattern::Pattern(std::string_view text) : m_segments(SegmentsOf(text)), m_query(MembersOf(text)) {
    // More fixed text gives a larger number: "{n}" gives 0, "v{n}" gives 1, and a segment without
    // a brace gives npos, the largest.
    for (const std::string& segment : m_segments)
        m_precision.push_back(segment.find('{'));
    m_precision.push_back(m_query.size());
}

std::optional<Pattern::Values> Pattern::Match(std::string_view address) const {
    std::vector<std::string> segments = SegmentsOf(address);
    // A last placeholder such as "{path...}" takes all that remains: "a", "b" and "c" are folded
    // into "a/b/c".
    while (m_segments.back().ends_with("...}") && segments.size() > m_segments.size()) {
        segments.end()[-2] += "/" + segments.back();
        segments.pop_back();
    }
    if (segments.size() != m_segments.size()) return std::nullopt;

    const Values query = MembersOf(address);
    // Starts with all query members, even those the pattern does not name; a placeholder of the
    // same name overwrites them.
    Values values = query;
    for (size_t index = 0; index < segments.size(); ++index)
        if (!Capture(m_segments[index], segments[index], values)) return std::nullopt;
    for (const auto& [name, shape] : m_query)
        if (!query.contains(name) || !Capture(shape, query.at(name), values)) return std::nullopt;
    return values;
}

} // namespace sandbox
