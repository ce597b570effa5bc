/*
 * Converts between JSON values and C++ scalars for the templates in Model.h, and finds, lists and
 * stores object members for them. ReadScalar hands a value to Convert, which picks its branch by
 * the target type and returns nothing when the JSON does not fit. The templates are defined here
 * and not in the header, so a scalar type needs its own line in the instantiation list at the end,
 * or its users fail to link.
 */
#include "core/Model.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

namespace model_detail {
namespace {

// Rounds before checking the range, because casting a double that the integer cannot hold is
// undefined. NaN fails both comparisons and gives nothing. In the default rounding mode ties go to
// the even number: 2.5 gives 2, 3.5 gives 4.
template <class Integer>
std::optional<Integer> WholeNumber(double number) {
    const double rounded = std::nearbyint(number);
    // The upper bound is exclusive at max + 1, since the largest int64_t has no exact double: it
    // becomes 2^63, which `<=` would wrongly let through.
    const bool fits = rounded >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
                      rounded < static_cast<double>(std::numeric_limits<Integer>::max()) + 1;
    return fits ? std::optional(static_cast<Integer>(rounded)) : std::nullopt;
}

// std::in_range compares by value across signedness, so -1 read as uint32_t gives nothing instead
// of wrapping to 4294967295.
template <class Integer>
std::optional<Integer> Narrow(auto number) {
    return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number)) : std::nullopt;
}

template <class T>
std::optional<T> Convert(const Json& json) {
    if constexpr (std::is_same_v<T, Json>) {
        return std::optional<Json>(std::in_place, json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Arrays and objects have no scalar text. Numbers and flags take their JSON spelling, so 5
        // becomes "5".
        if (json.is_structured()) return std::nullopt;
        return json.is_string() ? json.get<std::string>() : json.dump();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return json.is_string() ? DateTime::Parse(json.get<std::string>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        // A number is true unless it is zero. A JSON flag goes through its spelling "true" or
        // "false", the same path as text; the text "1" gives nothing.
        if (json.is_number()) return json != 0;
        const std::string text = Text::ToLower(Convert<std::string>(json).value_or(""));
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (json.is_string()) return Text::Parse<T>(json.get<std::string>());
        return json.is_number() ? std::optional(json.get<T>()) : std::nullopt;
    } else {
        // Must come before the signed test, which also holds for unsigned numbers: one above the
        // int64_t maximum would wrap to a negative.
        if (json.is_number_unsigned()) return Narrow<T>(json.get<uint64_t>());
        if (json.is_number_integer()) return Narrow<T>(json.get<int64_t>());
        // The number 12.7 is rounded to 13, while the text "12.7" below gives nothing, as parsing
        // stops at the point.
        if (json.is_number_float()) return WholeNumber<T>(json.get<double>());
        return json.is_string() ? Text::Parse<T>(json.get<std::string>()) : std::nullopt;
    }
}

} // namespace

// Turns the text of a macro's arguments into keys, in the order of the fields: "id, class_" gives
// "id" and "class". Reader and Writer step through keys and fields together, so the order and
// count must match.
Keys SplitKeys(std::string_view names) {
    Keys keys = Text::Split(names, ",");
    for (std::string& key : keys) {
        key = Text::Trim(key);
        if (key.ends_with('_')) key.pop_back();
    }
    return keys;
}

// The result points into `object`, so it holds only while that object lives and is not changed.
const Json* FindMember(const Json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    const auto exact = object.find(key);
    if (exact != object.end() && !exact->is_null()) return &*exact;
    // A key in another case stands in for one that is null or missing.
    const Json* found = exact != object.end() ? &*exact : nullptr;
    for (auto member = object.begin(); member != object.end(); ++member)
        if (Text::EqualsIgnoringCase(member.key(), key)) {
            if (!member->is_null()) return &*member;
            // Remembering the null lets the caller tell a null member from an absent one. With
            // {"Cur3": null, "CUR3": 7}, the key "cur3" finds 7.
            if (!found) found = &*member;
        }
    return found;
}

std::vector<std::pair<std::string, const Json*>> Members(const Json& object) {
    std::vector<std::pair<std::string, const Json*>> members;
    for (auto member = object.begin(); member != object.end(); ++member)
        members.emplace_back(member.key(), &*member);
    return members;
}

// Dropping nulls here is what keeps empty optionals out of written objects.
void SetMember(Json& object, const std::string& key, Json value) {
    if (!value.is_null()) object[key] = std::move(value);
}

// Text that matches no name is tried as a number, so "3" and 3 both give 3. The number is not
// checked against the members.
std::optional<int> ReadEnum(const Json& json, const std::vector<EnumMember>& members) {
    if (json.is_string())
        for (const EnumMember& member : members)
            if (Text::EqualsIgnoringCase(member.name, json.get_ref<const std::string&>())) return member.value;
    return Convert<int>(json);
}

// On failure `value` stays untouched, which is how a field keeps its default.
template <class T>
bool ReadScalar(const Json& json, T& value) {
    std::optional<T> converted = Convert<T>(json);
    if (converted) value = std::move(*converted);
    return converted.has_value();
}

template <class T>
Json WriteScalar(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>)
        return value.ToIso8601();
    else if constexpr (std::is_same_v<T, float>)
        return Text::Parse<double>(fmt::format("{}", value)).value_or(0); // 0.1, not 0.10000000149
    else
        return value;
}

// The argument is a type, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SCALAR(T)                                                                                                      \
    template bool ReadScalar(const Json&, T&);                                                                         \
    template Json WriteScalar(const T&)
// NOLINTEND(bugprone-macro-parentheses)
SCALAR(bool);
SCALAR(int32_t);
SCALAR(uint32_t);
SCALAR(int64_t);
SCALAR(uint64_t);
SCALAR(float);
SCALAR(double);
SCALAR(std::string);
SCALAR(DateTime);
SCALAR(Json);

} // namespace model_detail
