/*
 * Wraps a JSON object as a reply with checked lookups. The constructor refuses anything but an
 * object, so the readers can look up keys without testing the shape again. FromBody turns raw text
 * into such a reply or into a failure, and GetItems splits a reply into rows of the same class,
 * which are read in the same way.
 */
#include "backend/legacy/replies/TarvelCallbackReturn.h"

#include "shell/support/Tarvel.h"

#include <stdexcept>

namespace TarvelClient {

TarvelCallbackReturn::TarvelCallbackReturn(Json dict, CallbackType cbType)
    : m_entries(std::move(dict)), m_callbackType(cbType) {
    if (!m_entries.is_object()) throw std::invalid_argument("A legacy reply or row must be an object.");
}

TarvelCallbackReturn TarvelCallbackReturn::Error(const std::string& text, CallbackType cbType) {
    return TarvelCallbackReturn({{"error", text}}, cbType);
}

TarvelCallbackReturn TarvelCallbackReturn::FromBody(std::string_view body) {
    Json entries = ReadLegacyJson(body);
    // Text that is not JSON reads as null, so it ends in the same FAIL reply as valid JSON of
    // another shape, such as [1,2].
    return entries.is_object() ? TarvelCallbackReturn(std::move(entries)) : Error("The reply is not a JSON object.");
}

bool TarvelCallbackReturn::HasError() const {
    if (!m_entries.contains("error")) Tarvel::Log("TarvelCallbackReturn.HasError - No error found - no such key");
    // A null counts as no error: {"error": null} gives false, while {"error": ""} gives true.
    return !Member(m_entries, "error").is_null();
}

std::optional<std::string> TarvelCallbackReturn::GetError() const {
    return HasError() ? std::optional(TextOf(At("error"))) : std::nullopt;
}

std::vector<TarvelCallbackReturn> TarvelCallbackReturn::GetItems() const {
    const Json& items = At("items");
    if (!items.is_array()) throw std::invalid_argument("The \"items\" of a legacy reply must be a list.");
    // The vector builds each row through the explicit constructor. A row that is no object
    // therefore throws, and rows are marked SUCCESS with an empty URL, whatever this reply holds.
    return std::vector<TarvelCallbackReturn>(items.begin(), items.end());
}

// Keeps an absent key, which throws, apart from a key whose value is null, which is returned for
// the caller to handle.
const Json& TarvelCallbackReturn::At(const std::string& key) const {
    if (!m_entries.contains(key)) throw std::out_of_range("The legacy reply has no \"" + key + "\".");
    return Member(m_entries, key);
}

} // namespace TarvelClient
