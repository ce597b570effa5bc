/*
 * Turns one stored number, the milliseconds since 1970-01-01, into calendar fields and text, and
 * back. Computed values pass through FromUnixMilliseconds, which holds them within the range, so
 * the readers can divide and index without checks. The date readers rest on DayOf and the clock
 * readers on TimeOfDay. ToString cuts its pattern into runs and lets FormatRun write each unquoted
 * one from those readers.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

#include <fmt/format.h>

namespace {

constexpr int64_t millisecondsPerDay = 86'400'000;
constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Starts with Sunday because DayOfWeek, which indexes it, counts from there.
constexpr std::array<std::string_view, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// Date() has already taken off the time of day, so the division is exact. Dividing the raw number
// would round toward zero before 1970: -1 ms belongs to day -1, not to day 0.
std::chrono::sys_days DayOf(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Date().ToUnixMilliseconds() / millisecondsPerDay));
}

std::chrono::year_month_day Calendar(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

// Compares the whole pattern, so a "d" within a longer one is still a day number.
std::string_view ExpandShorthand(std::string_view pattern) {
    if (pattern == "d") return "M/d/yyyy";
    if (pattern == "t") return "h:mm tt";
    if (pattern == "g") return "M/d/yyyy h:mm tt";
    if (pattern == "G" || pattern.empty()) return "M/d/yyyy h:mm:ss tt";
    return pattern;
}

std::string FormatRun(DateTime time, char letter, size_t length) {
    const auto padded = [length](int number) { return fmt::format("{:0{}}", number, length); };
    const auto named = [length](std::string_view name) { return std::string(length == 3 ? name.substr(0, 3) : name); };
    switch (letter) {
    case 'y': return padded(length <= 2 ? time.Year() % 100 : time.Year());
    case 'M': return length <= 2 ? padded(time.Month()) : named(monthNames[time.Month() - 1]);
    case 'd': return length <= 2 ? padded(time.Day()) : named(dayNames[time.DayOfWeek()]);
    case 'H': return padded(time.Hour());
    // Shows hours 0 and 12 as 12: (0 + 11) % 12 + 1 = 12, while 13 gives (13 + 11) % 12 + 1 = 1.
    case 'h': return padded((time.Hour() + 11) % 12 + 1);
    case 'm': return padded(time.Minute());
    case 's': return padded(time.Second());
    // The clock stops at milliseconds, so the further places are zeros: 45 ms makes "0450000", of
    // which "fff" takes "045".
    case 'f': return fmt::format("{:03}0000", time.TimeOfDay().Milliseconds()).substr(0, length);
    case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, length);
    case '%': return {};
    default: return std::string(length, letter);
    }
}

} // namespace

// The clock parts are simply added up, so an hour of 24 lands on the next midnight. Parse checks
// its numbers before it comes here.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = std::chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count();
    *this = FromUnixMilliseconds(days * millisecondsPerDay + ((hour * 60LL + minute) * 60 + second) * 1000);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    DateTime time;
    time.m_unixMilliseconds = std::clamp(milliseconds, earliest, latest);
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // sscanf needs a terminating zero, which a string_view does not promise.
    const std::string terminated(text);
    const char* rest = terminated.c_str();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, used = 0;
    double second = 0;
    if (std::sscanf(rest, "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3) return std::nullopt;
    rest += used;
    // The separator is matched but not counted, hence 2. If the clock breaks off early, rest stays
    // where it was and the check for leftover text refuses the whole.
    if (std::sscanf(rest, "%*1[T ]%2d:%2d%n", &hour, &minute, &used) == 2) rest += used;
    if (*rest == ':')
        rest = std::from_chars(rest + 1, terminated.data() + terminated.size(), second, std::chars_format::fixed).ptr;

    char sign = '+';
    int offsetHours = 0, offsetMinutes = 0;
    if (*rest == 'Z') {
        ++rest;
    } else if (*rest == '+' || *rest == '-') {
        // Tries "+02:00" first, then "+0200"; an offset of hours alone is refused.
        if (std::sscanf(rest, "%c%2d:%2d%n", &sign, &offsetHours, &offsetMinutes, &used) != 3 &&
            std::sscanf(rest, "%c%2d%2d%n", &sign, &offsetHours, &offsetMinutes, &used) != 3)
            return std::nullopt;
        rest += used;
    }

    const bool clockIsValid = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    // Text left over at this point means that some part was not understood. Calendar does not
    // check its numbers, so ok() is what refuses a February 30.
    if (*rest || year < 1 || !Calendar(year, month, day).ok() || !clockIsValid) return std::nullopt;
    const int offset = (offsetHours * 60 + offsetMinutes) * (sign == '-' ? -1 : 1);
    // The text gives local time, so its offset is taken away to reach UTC: 12:00+02:00 becomes
    // 10:00.
    return DateTime(year, month, day, hour, minute).AddSeconds(second).AddMinutes(-offset);
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    // Counts from the earliest date, itself a midnight, so the remainder is never negative, not
    // even before 1970.
    return TimeSpan::FromMilliseconds((m_unixMilliseconds - earliest) % millisecondsPerDay);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // No two dates lie further apart than this, so cutting the span changes no result and keeps
    // the sum below from overflowing.
    const int64_t step = std::clamp(span.TotalMilliseconds(), earliest - latest, latest - earliest);
    return FromUnixMilliseconds(m_unixMilliseconds + step);
}

std::string DateTime::ToString(std::string_view pattern) const {
    pattern = ExpandShorthand(pattern);
    std::string text;
    while (!pattern.empty()) {
        const bool quoted = pattern.front() == '\'';
        // A run ends where the letter changes and a quoted part at the next quote. When neither is
        // found the size stands in, so an unclosed quote takes the rest of the pattern.
        const size_t end =
            std::min(quoted ? pattern.find('\'', 1) : pattern.find_first_not_of(pattern.front()), pattern.size());
        text += quoted ? std::string(pattern.substr(1, end - 1)) : FormatRun(*this, pattern.front(), end);
        // A quoted part also gives up its closing quote; the limit covers one that was never
        // closed.
        pattern.remove_prefix(std::min(end + (quoted ? 1 : 0), pattern.size()));
    }
    return text;
}
