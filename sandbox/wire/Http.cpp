/*
 * Finds headers by name and splits a request's target into its path and its query, leaving both
 * escaped.
 */
#include "sandbox/wire/Http.h"

#include "core/Text.h"

namespace sandbox {

std::string HttpMessage::Header(std::string_view name) const {
    // The first match wins when a header is repeated.
    for (const auto& [given, value] : headers)
        if (Text::EqualsIgnoringCase(given, name)) return value;
    return {};
}

std::string_view PathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

Pairs QueryOf(std::string_view target) {
    Pairs members;
    const size_t mark = target.find('?');
    if (mark == std::string_view::npos) return members;
    for (const std::string& member : Text::Split(target.substr(mark + 1), "&")) {
        // Only the first "=" separates, so "a=b==" gives the value "b==" and Base64 padding
        // survives.
        const size_t equals = member.find('=');
        if (equals != std::string::npos)
            members.emplace_back(member.substr(0, equals), member.substr(equals + 1));
        else if (!member.empty())
            members.emplace_back(member, "");
    }
    return members;
}

} // namespace sandbox
