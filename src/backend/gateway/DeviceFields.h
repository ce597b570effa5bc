#pragma once

#include "engine/world/Clock.h"
#include "platform/Device.h"

/// What the device report and the login both say about the device.
namespace DeviceFields {

inline const char* IdKey() {
    return Device::IsIPhone() ? "iosDeviceId" : "androidDeviceId";
}

/// Negative west of Greenwich.
inline int64_t LocalOffsetMilliseconds() {
    const DateTime utc = Clock::UtcNow();
    return (Clock::ToLocal(utc) - utc).TotalMilliseconds();
}

} // namespace DeviceFields
