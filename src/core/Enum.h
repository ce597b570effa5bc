#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of a scoped enumeration's members, for values from -1 to 126, without listing them twice.

template <class T>
concept Enumeration = std::is_enum_v<T>;

struct EnumMember {
    int value;
    std::string name;
};

namespace enum_detail {

inline constexpr int lowest = -1;
inline constexpr int count = 128;

std::vector<EnumMember> ReadMembers(std::string_view signature);

/// The compiler spells each value in this function's signature: by name if it has one, else as a cast.
template <auto... values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... offsets>
const char* SpellAll(std::integer_sequence<int, offsets...>) {
    return Spell<static_cast<E>(lowest + offsets)...>();
}

} // namespace enum_detail

template <Enumeration E>
const std::vector<EnumMember>& EnumMembers() {
    static const auto members =
        enum_detail::ReadMembers(enum_detail::SpellAll<E>(std::make_integer_sequence<int, enum_detail::count>()));
    return members;
}

/// Every member, in the order of their values.
template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>())
        values.push_back(static_cast<E>(member.value));
    return values;
}

/// The member's name, or its number when it has none.
template <Enumeration E>
std::string EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.value == static_cast<int>(value)) return member.name;
    return std::to_string(static_cast<int>(value));
}

/// The member of exactly this name.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.name == name) return static_cast<E>(member.value);
    return std::nullopt;
}

/// The same, for a name from our own data, where any other is a fault.
template <Enumeration E>
E RequireEnum(std::string_view name) {
    const std::optional<E> value = ParseEnum<E>(name);
    if (!value) throw std::invalid_argument("No member is named \"" + std::string(name) + "\".");
    return *value;
}
