/*
 * Float maths for two dimensions: vectors, boxes, blends and rounding. Rect builds on Vector2's
 * operators, and the blends accept a type with +, - and * by a float, Vector2 included.
 */
#pragma once

#include <algorithm>
#include <cmath>

struct Vector2 {
    float x = 0;
    float y = 0;

    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Vector2&) const = default;
    float Length() const { return std::hypot(x, y); }
};

/// With y up: `min` is the bottom-left corner.
struct Rect {
    Vector2 min;
    Vector2 max;

    // Negative along an axis where max lies below min, since nothing here orders the corners.
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2; }
};

/// Goes past either end when `amount` leaves 0..1.
template <class T>
T LerpUnclamped(T from, T to, float amount) {
    return from + (to - from) * amount;
}

template <class T>
T Lerp(T from, T to, float amount) {
    return LerpUnclamped(from, to, std::clamp(amount, 0.0f, 1.0f));
}

/// Halves go to the even digit.
inline double RoundHalfToEven(double value, int places = 0) {
    // Scaling brings the wanted digit to the units, where nearbyint, in the default rounding mode,
    // takes 2.5 to 2 and 3.5 to 4.
    const double scale = std::pow(10.0, places);
    return std::nearbyint(value * scale) / scale;
}
