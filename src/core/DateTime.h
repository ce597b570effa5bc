#pragma once

#include "core/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

/// A reading of a calendar and clock, to the millisecond, in the years 1 to 9999. It does not know its zone:
/// the engine's `Clock` converts between UTC and the others. Arithmetic stops at the ends of the range.
class DateTime {
public:
    /// The earliest date, which stands for "never".
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromUnixMilliseconds(latest); }
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    /// Reads ISO 8601 and "yyyy-MM-dd HH:mm:ss". A text with an offset gives UTC.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t ToUnixMilliseconds() const { return m_unixMilliseconds; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// In US English. The pattern holds yy yyyy M MM MMM MMMM d dd ddd dddd H HH h hh m mm s ss fff t tt, 'quoted'
    /// text and other characters as they are. Alone, "d", "t", "g" and "G" are the short date, the short time and
    /// both; "%h" is a lone letter that is no such shorthand.
    std::string ToString(std::string_view pattern = "G") const;
    std::string ToIso8601() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffZ"); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const {
        return TimeSpan::FromMilliseconds(m_unixMilliseconds - other.m_unixMilliseconds);
    }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t earliest = -62'135'596'800'000;
    static constexpr int64_t latest = 253'402'300'799'999;

    int64_t m_unixMilliseconds = earliest;
};
