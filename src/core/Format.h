#pragma once

#include "core/DateTime.h"
#include "core/Enum.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <variant>

/// Anything that can fill a placeholder of `Format`.
class FormatArgument {
public:
    FormatArgument(const char* text) : m_value(std::string(text)) {}
    FormatArgument(std::string text) : m_value(std::move(text)) {}
    FormatArgument(std::string_view text) : m_value(std::string(text)) {}
    FormatArgument(bool flag) : m_value(std::string(flag ? "True" : "False")) {}
    FormatArgument(std::signed_integral auto number) : m_value(static_cast<int64_t>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : m_value(static_cast<uint64_t>(number)) {}
    FormatArgument(float number) : m_value(number) {}
    FormatArgument(double number) : m_value(number) {}
    FormatArgument(Enumeration auto member) : m_value(EnumName(member)) {}
    FormatArgument(DateTime time) : m_value(time) {}

    std::string ToString(std::string_view style) const;

private:
    std::variant<std::string, int64_t, uint64_t, float, double, DateTime> m_value;
};

/// A value as text, the same in every language. Without a style a number takes its shortest exact form, a flag is
/// "True" or "False" and an enumeration its name. Number styles: "N0" (1,234), "F2" (1234.00), "D2" (07), "P0" (45%)
/// and pictures such as "00", "0.##" and "#,##0.00"; halves round away from zero. For dates see `DateTime::ToString`.
inline std::string ToText(const FormatArgument& value, std::string_view style = {}) {
    return value.ToString(style);
}

/// 1234567 as "1,234,567".
inline std::string Grouped(const FormatArgument& number) {
    return ToText(number, "N0");
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);
std::string FormatPathList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}" and "{1:N0}"; "{{" and "}}" are braces. Patterns also come from remote settings, so this never
/// fails: a placeholder that is malformed or has no argument stays as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// A request's path, or its query: `Format` with every value percent-escaped once styled, so that a value can neither
/// change the route nor add a parameter; only the pattern's own "/", "?", "&" and "=" shape it.
template <class... Arguments>
std::string FormatPath(std::string_view pattern, const Arguments&... arguments) {
    return FormatPathList(pattern, {FormatArgument(arguments)...});
}
