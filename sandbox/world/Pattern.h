#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

/// The shape of an address: "gifts/list/{player}?type=sent". A placeholder is a whole segment or query value, or its
/// end ("DOUBLE_{code}"); a last "{name...}" takes the rest of the path. Other query members are free.
class Pattern {
public:
    using Values = std::map<std::string, std::string>;

    explicit Pattern(std::string_view text);

    /// The placeholders and the query's members.
    std::optional<Values> Match(std::string_view address) const;
    /// Of two that match, the greater is meant: words beat placeholders from the left, then the longer query wins.
    const std::vector<size_t>& Precision() const { return m_precision; }

private:
    std::vector<std::string> m_segments;
    Values m_query;
    std::vector<size_t> m_precision;
};

} // namespace sandbox
