/*
 * Stores event parameters in a vector searched linearly by key, and turns their values into text.
 * Adding and reading both rely on IndexOf, which returns the vector's size when nothing matches.
 */
#include "services/events/Params.h"

#include "core/Format.h"
#include "core/Text.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return ToText(value); }
    // Nested bags recurse through ToString: a bet of 100 and a true isRebet give {bet=100,
    // isRebet=True}.
    std::string operator()(const ParamValue::Nested& bag) const {
        std::vector<std::string> entries;
        for (const auto& [key, value] : bag->AsDictionary())
            entries.push_back(key + "=" + value.ToString());
        return "{" + Text::Join(entries, ", ") + "}";
    }
};

} // namespace

// Null leaves the value empty, since a std::string must not be built from a null pointer.
ParamValue::ParamValue(const char* text) {
    if (text) m_value = std::string(text);
}

ParamValue::ParamValue(DateTime time) : m_value(time.ToString(Params::EVENT_TIMESTAMP_FORMAT)) {}

// Copies the bag, so later changes to the caller's object don't reach this value.
ParamValue::ParamValue(const Params& bag) : m_value(std::make_shared<const Params>(bag)) {}

std::string ParamValue::ToString() const {
    return std::visit(TextForm(), m_value);
}

Params::Params(std::initializer_list<std::pair<const char*, ParamValue>> entries) {
    for (const auto& [key, value] : entries)
        AddParam(key, value);
}

Params& Params::AddParam(const char* key, ParamValue value) {
    if (const size_t index = IndexOf(key); index < _params.size())
        _params[index].second = std::move(value);
    else
        _params.emplace_back(key, std::move(value));
    return *this;
}

const ParamValue* Params::GetParam(const char* key) const {
    const size_t index = IndexOf(key);
    // The pointer refers into the vector, and adding another key may invalidate it.
    return index < _params.size() ? &_params[index].second : nullptr;
}

size_t Params::IndexOf(const char* key) const {
    if (!key) throw std::invalid_argument("Key can not be null.");
    return std::ranges::find(_params, key, &Dictionary::value_type::first) - _params.begin();
}
