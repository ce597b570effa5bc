/*
 * Gives handlers their request's caller and values, refusing the request where a needed one is
 * missing.
 */
#include "sandbox/world/Request.h"

#include "core/Text.h"
#include "sandbox/world/Refusal.h"

namespace sandbox {

Player& Request::Caller() const {
    if (!caller) throw Refusal("NOT_SIGNED_IN", 403);
    return *caller;
}

std::string Request::Value(const std::string& name) const {
    const auto value = values.find(name);
    return value == values.end() ? "" : value->second;
}

int64_t Request::Number(const std::string& name) const {
    // An absent name is parsed as empty text, so a missing "level" is refused as
    // BAD_PARAMETER_LEVEL.
    const auto number = Text::Parse<int64_t>(Value(name));
    if (!number) throw Refusal("BAD_PARAMETER_" + Text::ToUpper(name));
    return *number;
}

} // namespace sandbox
