/*
 * Pins down the text helpers by example: numbers, placeholders, dates, cutting by UTF-16 units,
 * path escaping and encodings. Several tests walk a table of inputs and expected texts, so a new
 * case is one more row. The tests share no state and need no order.
 */
#include "core/Format.h"

#include "core/Color.h"
#include "core/Encoding.h"
#include "core/Text.h"

#include <gtest/gtest.h>

namespace {

// BASE follows -1 and so is 0. Nothing is named 2, which lets the table below show that a value
// without a name is written as its number.
enum class Metal { NONE = -1, BASE, GOLD = 3 };

TEST(Format, WritesNumbersInEachStyle) {
    // Rounding follows the decimal as written: the double nearest 2.675 lies just below it, yet F2
    // gives 2.68. A negative number that rounds to zero loses its sign.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234, "N0", "-1,234"},
        {UINT64_MAX, "N0", "18,446,744,073,709,551,615"},
        {999.5f, "N0", "1,000"},
        {2.675, "F2", "2.68"},
        {-0.004, "F2", "0.00"},
        {7, "D2", "07"},
        {7, "00", "07"},
        {0.456f, "P0", "46%"},
        {12.5f, "0.##", "12.5"},
        {3.0, "0.##", "3"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.1f, "", "0.1"},
        {true, "", "True"},
        {Metal::NONE, "", "NONE"},
        {Metal::GOLD, "", "GOLD"},
        {static_cast<Metal>(2), "", "2"},
    };
    for (const auto& [value, style, expected] : cases)
        EXPECT_EQ(ToText(value, style), expected);
}

TEST(Format, LeavesPlaceholdersThatItCannotFill) {
    EXPECT_EQ(Format("{0:0}:{1:00}", 3, 5), "3:05");
    // With one argument, {1}, {x}, {-1} and the lone brace stay as written, and doubled braces
    // become single. The argument's own "{0}" is not filled in again.
    EXPECT_EQ(Format("{1} {x} {-1} {{0}} {0} {", "{0}"), "{1} {x} {-1} {0} {0} {");
}

TEST(DateTime, ReadsWireFormsAsUtcAndRefusesTheRest) {
    const DateTime expected(2027, 3, 1, 17, 5, 9);
    // A time without a zone is read as UTC; with -05:00, 12:05:09 becomes 17:05:09.
    for (const char* text : {"2027-03-01T17:05:09Z", "2027-03-01 17:05:09", "2027-03-01T12:05:09.000-05:00"})
        EXPECT_EQ(DateTime::Parse(text), expected) << text;
    // February 30 and hour 25 are refused, not rolled over into the next month or day.
    for (const char* text : {"", "2027-02-30", "2027-03-01T25:00:00", "2027-03-01T17:05:09 soon", "tomorrow"})
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:00"), DateTime::MinValue());
}

TEST(DateTime, WritesPatternsAndStopsAtTheEndsOfTime) {
    const DateTime time = DateTime(2027, 3, 1, 0, 5, 9).AddSeconds(0.04);
    EXPECT_EQ(time.ToString("yyyyMMddTHHmmssZ"), "20270301T000509Z");
    EXPECT_EQ(time.ToString("ddd MMM d, %h 'at' h:mm t .fff"), "Mon Mar 1, 12 at 12:05 A .040");
    EXPECT_EQ(time.ToString("g"), "3/1/2027 12:05 AM");
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).Year(), 9999);

    const TimeSpan span = TimeSpan::FromHours(-26.5);
    // Each part carries the sign: -26.5 hours is -1 day, -2 hours and -30 minutes.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes()), std::tuple(-1, -2, -30));
}

TEST(Text, CutsByUtf16UnitsWithoutSplittingACharacter) {
    EXPECT_EQ(Text::Utf16Length("é🎰"), 3U);
    // The é takes one unit and the emoji two, so a cut at 2 would split the emoji and drops it
    // whole.
    EXPECT_EQ(Text::TruncateUtf16("é🎰x", 2), "é");
    EXPECT_EQ(Text::TruncateUtf16("é🎰x", 3), "é🎰");
}

TEST(Format, APathsValuesCannotChangeItsRouteOrQuery) {
    // A percent sign is escaped as well, so a value that already looks escaped decodes back to
    // itself and not to a slash.
    const std::pair<std::string, const char*> cases[] = {
        {"../p1", "..%2Fp1"},     {"p1?admin=1", "p1%3Fadmin%3D1"}, {"p1#x", "p1%23x"},
        {"p1%2Fx", "p1%252Fx"},   {"Lucky Lou", "Lucky%20Lou"},     {"a&b=c", "a%26b%3Dc"},
        {"p-1_2.3~", "p-1_2.3~"},
    };
    for (const auto& [value, escaped] : cases) {
        EXPECT_EQ(FormatPath("gifts/claim/{0}/{1}", value, "g1"), std::string("gifts/claim/") + escaped + "/g1");
        EXPECT_EQ(FormatPath("type=active&playerid={0}", value), std::string("type=active&playerid=") + escaped);
    }
    EXPECT_EQ(FormatPath("cashwins/{0}/{1:F2}/{2}", "p 1", 12.5, true), "cashwins/p%201/12.50/True");
}

TEST(Encoding, MatchesKnownValues) {
    EXPECT_EQ(Encoding::EscapeUrl("a/b c?é~"), "a%2Fb%20c%3F%C3%A9~");
    // Broken escapes stay as they are, and a plus is not turned into a space.
    EXPECT_EQ(Encoding::UnescapeUrl("a%2Fb+%zz%4"), "a/b+%zz%4");
    EXPECT_EQ(Encoding::ToBase64("{}"), "e30=");
    EXPECT_EQ(Encoding::FromBase64("e30="), "{}");
    EXPECT_EQ(Encoding::FromBase64("e3!="), std::nullopt);
    EXPECT_EQ(Encoding::ToHex(Encoding::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    const std::optional<Color> orange = Color::Parse("#ff8000");
    EXPECT_EQ(orange.value_or(Color::White()).ToHex(), "#FF8000FF");
}

} // namespace
