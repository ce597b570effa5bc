/*
 * Keeps a duration as one signed 64-bit count of milliseconds, from which the parts, totals,
 * arithmetic and comparisons are worked out. Sums and differences are not checked for overflow.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

/// A signed length of time, to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMilliseconds(int64_t milliseconds) { return TimeSpan(milliseconds); }
    // Halves round away from zero: 1.0625 s is 1062.5 ms and becomes 1063. The larger units pass
    // through here, so rounding to milliseconds happens once, at the end.
    static TimeSpan FromSeconds(double seconds) { return TimeSpan(std::llround(seconds * 1000)); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The parts of "2 days, 03:04:05". Each carries the span's sign.
    int Days() const { return static_cast<int>(m_milliseconds / 86'400'000); }
    // Integer division drops the fraction towards zero and the remainder keeps the sign.
    // 183,845,000 ms is 51 whole hours, and 51 % 24 leaves 3; -90,000 ms gives -1 minute and -30
    // seconds.
    int Hours() const { return static_cast<int>(m_milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(m_milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(m_milliseconds / 1000 % 60); }
    int Milliseconds() const { return static_cast<int>(m_milliseconds % 1000); }

    // The whole span in one unit.
    double TotalDays() const { return TotalSeconds() / 86'400; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    // Dividing as a double keeps the fraction, so 1500 ms is 1.5.
    double TotalSeconds() const { return static_cast<double>(m_milliseconds) / 1000; }
    constexpr int64_t TotalMilliseconds() const { return m_milliseconds; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_milliseconds + other.m_milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_milliseconds - other.m_milliseconds); }
    TimeSpan operator-() const { return TimeSpan(-m_milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    // Private, so callers must name the unit through a From function.
    constexpr explicit TimeSpan(int64_t milliseconds) : m_milliseconds(milliseconds) {}

    int64_t m_milliseconds = 0;
};
