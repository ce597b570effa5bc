#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Case applies to ASCII letters only, whatever the device's language.
namespace Text {

bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n\f\v");
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Length limits of outside services count UTF-16 units.
size_t Utf16Length(std::string_view text);
/// The longest start of the text that fits, never ending inside a character.
std::string TruncateUtf16(std::string_view text, size_t units);

/// "true" or "false" in any case, blanks around it aside.
std::optional<bool> ParseFlag(std::string_view text);

/// The whole text as a number, blanks around it aside; nothing if it is not one or does not fit.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* begin = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

} // namespace Text
