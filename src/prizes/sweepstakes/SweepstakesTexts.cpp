/*
 * Turns a sweepstakes' times, title and short code into the card's wording and the number of its
 * background. Both ends of the entry period are converted to Eastern time before they are
 * formatted. The countdown needs no zone, since the caller passes in the time left.
 */
#include "prizes/sweepstakes/SweepstakesTexts.h"

#include "core/Format.h"
#include "engine/world/Clock.h"
#include "prizes/cards/CardCountdown.h"

namespace {

constexpr std::pair<const char*, int> backgroundsByCode[] = {{"NEW_YEARS", 1}, {"VALENTINES", 2}, {"ST_PADDYS", 4}};
// The words are compared with a lower-cased title, so they must be written in lower case.
constexpr std::pair<const char*, int> backgroundsByTitle[] = {
    {"memorial", 3}, {"4th of july", 5}, {"end of summer", 6}, {"halloween", 7}};
constexpr int mostHoursOnTheClock = 4;

DateTime Eastern(int64_t epoch) {
    return Clock::ToZone(DateTime::FromUnixMilliseconds(epoch), Clock::easternZone);
}

} // namespace

// The space in the pattern becomes the gap before "ET" in the texts that use this.
std::string SweepstakesTexts::HalfOfDay(DateTime time) {
    return Text::ToLower(time.ToString("t "));
}

std::string SweepstakesTexts::Drawing(const SweepstakesDataModel& sweepstakes) {
    const DateTime end = Eastern(sweepstakes.subEndDate);
    // Minutes are dropped on the full hour: 20:00 gives "8p ET" and 20:30 gives "8:30p ET".
    return Format("{0}\n<size=30>{1}{2}ET</size>", Text::ToUpper(end.ToString("MMM d")),
                  end.ToString(end.Minute() == 0 ? "%h" : "h:mm"), HalfOfDay(end));
}

std::string SweepstakesTexts::Disclaimer(const SweepstakesDataModel& sweepstakes) {
    const DateTime start = Eastern(sweepstakes.subStartDate);
    const DateTime end = Eastern(sweepstakes.subEndDate);
    return Format("Entries collected starting at {0}{1}ET on {2}. Drawing at {3}{4}ET on {5}.", start.ToString("hh:mm"),
                  HalfOfDay(start), start.ToString("M/d/yy"), end.ToString("hh:mm"), HalfOfDay(end),
                  end.ToString("M/d/yy"));
}

// The limits are strict: 36 hours gives "1 DAY", exactly 24 gives "24 HOURS", four and a half give
// "4 HOURS", and exactly 4 goes to the clock text. Below an hour it shows minutes and seconds,
// such as "45:00".
std::string SweepstakesTexts::EndsInString(TimeSpan left) {
    if (left.TotalDays() > 1) return Format("{0} {1}", left.Days(), left.Days() > 1 ? "DAYS" : "DAY");
    if (left.TotalHours() > mostHoursOnTheClock) return Format("{0} HOURS", static_cast<int>(left.TotalHours()));
    if (left.TotalHours() >= 1) return CardCountdown::ClockText(left);
    return Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
}

int SweepstakesTexts::SpecialBackground(const SweepstakesDataModel& sweepstakes) {
    for (const auto& [code, index] : backgroundsByCode)
        if (sweepstakes.shortCode == code) return index;
    // Only these codes go on to have their title searched; the rest get 0 here whatever their
    // title says.
    if (!sweepstakes.IsOfKind("GIANT") && !sweepstakes.IsOfKind("GAINT") && sweepstakes.shortCode != "HOLIDAY_SWEEP")
        return 0;
    for (const auto& [words, index] : backgroundsByTitle)
        if (Text::Contains(Text::ToLower(sweepstakes.gameTitle), words)) return index;
    return 0;
}
