/*
 * A colour held as four float channels, opaque white by default, with conversions to and from hex
 * text.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Each channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f}; }
    /// "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "#RRGGBBAA".
    std::string ToHex() const;
    // Compares the floats exactly, so a trip through ToHex and Parse can break equality: 0.5 comes
    // back as 128/255.
    bool operator==(const Color&) const = default;
};
