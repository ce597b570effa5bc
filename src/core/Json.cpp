/*
 * Reads, writes and searches JSON so that malformed text, absent members and broken UTF-8 give a
 * usable result, not an exception, and masks secrets in a copy.
 */
#include "core/Json.h"

#include "core/Text.h"

namespace {

// Matches anywhere in the key and in either case, so "accessTokenExpiry" counts too.
bool NamesASecret(std::string_view key) {
    const std::string name = Text::ToLower(key);
    for (const char* word :
         {"token", "secret", "receipt", "password", "signature", "accesskey", "apikey", "sdkkey", "authorization"})
        if (Text::Contains(name, word)) return true;
    return false;
}

} // namespace

Json ParseJson(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    // Malformed text and a literal null both come back as null.
    return json.is_discarded() ? Json() : json;
}

std::string JsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& json, std::string_view key) {
    // Static, so the reference returned for an absent key outlives the call.
    static const Json none;
    const auto member = json.find(std::string(key));
    return member == json.end() ? none : *member;
}

Json WithoutSecrets(Json json) {
    if (!json.is_structured()) return json;
    for (auto member = json.begin(); member != json.end(); ++member) {
        // The object test comes first because arrays have no keys. A null stays visible as null,
        // and a secret's whole value is masked, nested parts included.
        const bool secret = json.is_object() && NamesASecret(member.key()) && !member->is_null();
        *member = secret ? Json("***") : WithoutSecrets(std::move(*member));
    }
    return json;
}
