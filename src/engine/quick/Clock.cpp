/*
 * Tells the date and time, either from the system or from a virtual origin that advances with
 * `Time::RealElapsed`. Skipped time is added to both. Local time is UTC plus the zone's offset at
 * that instant, with zones looked up by name and cached.
 */
#include "engine/world/Clock.h"

#include "engine/world/Time.h"

#include <QDateTime>
#include <QTimeZone>

#include <map>

namespace {

std::optional<DateTime> virtualOrigin;
TimeSpan skipped;
std::string localZone;

/// Looking a zone up reads its file.
const QTimeZone& ZoneNamed(std::string_view name) {
    static std::map<std::string, QTimeZone, std::less<>> zones;
    if (const auto known = zones.find(name); known != zones.end()) return known->second;
    const std::string id(name);
    // An empty name, the initial value of `localZone`, means the system's zone.
    return zones[id] = id.empty() ? QTimeZone::systemTimeZone() : QTimeZone(QByteArray::fromStdString(id));
}

TimeSpan OffsetAt(DateTime utc, std::string_view zone) {
    const auto instant = QDateTime::fromMSecsSinceEpoch(utc.ToUnixMilliseconds(), Qt::UTC);
    return TimeSpan::FromSeconds(ZoneNamed(zone).offsetFromUtc(instant));
}

} // namespace

DateTime Clock::UtcNow() {
    if (virtualOrigin) return virtualOrigin->AddSeconds(Time::RealElapsed()) + skipped;
    return DateTime::FromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch()) + skipped;
}

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc) {
    return ToZone(utc, localZone);
}

// Take a zone that goes from +1 to +2 hours at 01:00 UTC. Local 01:30, read as UTC, gives an
// offset of 2 and so 23:30 the day before; the offset there is 1, which gives the right answer,
// 00:30.
DateTime Clock::ToUtc(DateTime local) {
    // The offset belongs to the instant, which is known only roughly until the offset is.
    return local - OffsetAt(local - OffsetAt(local, localZone), localZone);
}

std::string Clock::LocalZoneName() {
    // Gives the standard-time name even during daylight saving.
    return ZoneNamed(localZone).displayName(QTimeZone::StandardTime, QTimeZone::LongName).toStdString();
}

DateTime Clock::ToZone(DateTime utc, std::string_view zone) {
    return utc + OffsetAt(utc, zone);
}

void Clock::SetVirtual(DateTime utc) {
    // Takes off the time already elapsed, which `UtcNow` adds again, so the clock reads exactly
    // `utc` at this moment.
    virtualOrigin = utc.AddSeconds(-Time::RealElapsed());
    skipped = {};
}

bool Clock::IsVirtual() {
    return virtualOrigin.has_value();
}

void Clock::Skip(TimeSpan span) {
    skipped = skipped + span;
}

void Clock::SetLocalZone(std::string_view zone) {
    localZone = zone;
}
