#pragma once

#include "core/DateTime.h"

/// The wall clock and time zones. Nothing else may ask the system for the time, so that a test can own it.
namespace Clock {

inline constexpr std::string_view easternZone = "America/New_York";

DateTime UtcNow();
/// In the device's zone.
DateTime Now();
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);
DateTime ToZone(DateTime utc, std::string_view zone);
/// "Eastern Standard Time".
std::string LocalZoneName();

// For hosts and tests.

/// From now on the clock starts at `utc` and moves with the frames.
void SetVirtual(DateTime utc);
bool IsVirtual();
/// Moves the clock without running any frame, as a long absence does.
void Skip(TimeSpan span);
void SetLocalZone(std::string_view zone);

} // namespace Clock
