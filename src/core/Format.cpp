/*
 * Fills patterns with values and writes numbers in a given style. Fill walks the pattern, gets
 * each placeholder's text from FormatArgument::ToString and hands it to a finishing function, a
 * plain copy for FormatList and percent-encoding for FormatPathList. A styled number goes through
 * ReadStyle, then Decimal, whose digits Write rounds, groups and signs. A style that ReadStyle
 * does not know leads to plain number text, not to an error.
 */
#include "core/Format.h"

#include "core/Encoding.h"
#include "core/Text.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace {

/// A number as decimal digits. Rounding these, not the binary value, makes 2.675 round as it reads.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    template <class Number>
    explicit Decimal(Number number) {
        // Fixed notation writes out all zeros: the largest double has 309 digits and the smallest
        // takes 326 characters.
        char buffer[400];
        char* end = nullptr;
        if constexpr (std::is_integral_v<Number>)
            end = std::to_chars(buffer, std::end(buffer), number).ptr;
        else
            end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::fixed).ptr;
        negative = buffer[0] == '-';
        const auto parts = Text::Split({buffer + (negative ? 1 : 0), end}, ".");
        whole = parts.front();
        if (parts.size() > 1) fraction = parts.back();
    }

    // Moves the point by shifting digits, which adds no binary error: 0.456 becomes whole "045"
    // and fraction "600".
    void TimesHundred() {
        fraction += "00";
        whole += fraction.substr(0, 2);
        fraction.erase(0, 2);
    }

    // Looks at the first dropped digit alone, then carries leftward through nines. 2.675 at two
    // places drops the 5 and turns "0267" into "0268", which splits into "02" and "68". A shorter
    // fraction is padded with zeros.
    void Round(size_t places) {
        bool carry = fraction.size() > places && fraction[places] >= '5';
        fraction.resize(places, '0');
        // The extra zero takes a carry out of the top digit, so the loop ends within the string:
        // 9.99 at one place goes from "099" to "100", that is 10.0.
        std::string digits = "0" + whole + fraction;
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        whole = digits.substr(0, digits.size() - places);
        fraction = digits.substr(whole.size());
    }
};

struct NumberStyle {
    size_t wholeDigits = 1;
    size_t leastPlaces = 0;
    size_t mostPlaces = 0;
    bool grouped = false;
    bool percent = false;
};

std::optional<NumberStyle> ReadStyle(std::string_view style) {
    if (style.empty()) return std::nullopt;
    if (style.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()));
        const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
        // A "0" is a digit that must appear, a "#" one that may: "0.##" asks for one whole digit
        // and up to two places, "#,##0.00" for exactly two places and grouping.
        return NumberStyle{zeros(whole), zeros(fraction), fraction.size(), Text::Contains(whole, ",")};
    }
    const auto digits = Text::Parse<uint8_t>(style.substr(1));
    if (!digits && style.size() > 1) return std::nullopt;
    // N, F and P take two places when no number follows. D reads the number as its least count of
    // digits instead, with 1 as the default.
    const size_t places = digits.value_or(2);
    switch (Text::ToUpper(style).front()) {
    case 'N': return NumberStyle{1, places, places, true};
    case 'F': return NumberStyle{1, places, places};
    case 'P': return NumberStyle{1, places, places, true, true};
    case 'D': return NumberStyle{digits.value_or(1)};
    default: return std::nullopt;
    }
}

std::string Write(Decimal number, const NumberStyle& style) {
    if (style.percent) number.TimesHundred();
    number.Round(style.mostPlaces);

    // Drops leading zeros, including the one Round adds. A whole part of zeros becomes empty and
    // grows back to wholeDigits, so "#.0" writes 0.5 as ".5".
    std::string text = number.whole.substr(std::min(number.whole.find_first_not_of('0'), number.whole.size()));
    if (text.size() < style.wholeDigits) text.insert(0, style.wholeDigits - text.size(), '0');
    // Works from the right, so a comma does not shift the places still to come: 1234567 gets one
    // at 4, then one at 1.
    for (size_t at = text.size(); style.grouped && at > 3; at -= 3)
        text.insert(at - 3, ",");

    // Optional places lose their trailing zeros: 1.5 under "0.##" stays "1.5", not "1.50".
    while (number.fraction.size() > style.leastPlaces && number.fraction.back() == '0')
        number.fraction.pop_back();
    if (!number.fraction.empty()) text += "." + number.fraction;
    // Comes after padding and grouping so that the sign is not counted as a digit. A number
    // rounded to zero loses it: -0.004 under "F2" is "0.00".
    if (number.negative && text.find_first_of("123456789") != std::string::npos) text.insert(0, "-");
    return style.percent ? text + "%" : text;
}

template <class Number>
std::string WriteNumber(Number number, std::string_view style) {
    // These have no digits for Decimal to split, so they are named before any style is read.
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    }
    const auto numberStyle = ReadStyle(style);
    return numberStyle ? Write(Decimal(number), *numberStyle) : fmt::format("{}", number);
}

} // namespace

// Text ignores the style, and so do flags and enumeration members, which are stored as text.
std::string FormatArgument::ToString(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, DateTime>)
                return value.ToString(style);
            else
                return WriteNumber(value, style);
        },
        m_value);
}

namespace {

std::string Fill(std::string_view pattern, std::initializer_list<FormatArgument> arguments,
                 std::string (*finish)(std::string_view value)) {
    std::string text;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops the first brace and lets the second be copied below without being looked at
            // again, so "{{0}}" gives "{0}".
            pattern.remove_prefix(1);
        } else if (const size_t end = pattern.find('}'); pattern.front() == '{' && end != std::string_view::npos) {
            const std::string_view inside = pattern.substr(1, end - 1);
            // Without a colon the whole inside is the index and the style is empty.
            const size_t colon = std::min(inside.find(':'), inside.size());
            if (const auto index = Text::Parse<size_t>(inside.substr(0, colon)); index && *index < arguments.size()) {
                // The value goes straight to the result, so braces within it are not read as
                // placeholders.
                text += finish(arguments.begin()[*index].ToString(inside.substr(std::min(colon + 1, inside.size()))));
                pattern.remove_prefix(end + 1);
                continue;
            }
        }
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return Fill(pattern, arguments, [](std::string_view value) { return std::string(value); });
}

std::string FormatPathList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return Fill(pattern, arguments, Encoding::EscapeUrl);
}
