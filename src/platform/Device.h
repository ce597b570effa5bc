#pragma once

#include "platform/RuntimePlatform.h"
#include "platform/Service.h"

#include <string>

// The names of these enumerations' members are sent to the help desk.
enum class DeviceType { Unknown, Handheld, Desktop };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class SleepTimeout { SystemSetting, NeverSleep };

/// What stays the same while the app runs.
struct DeviceInfo {
    std::string appId;
    /// Both are kept in the data folder, apart from the preferences. The second may be empty.
    std::string deviceId;
    std::string advertisingId;

    std::string name;
    std::string model;
    DeviceType type = DeviceType::Unknown;
    std::string operatingSystem;
    std::string processorType;
    int systemMemoryMegabytes = 0;
    /// "US".
    std::string region;

    /// The first three members for this data folder; the ids are made on first use.
    static DeviceInfo OfThisInstall();
};

struct Battery {
    BatteryStatus status = BatteryStatus::Unknown;
    /// From 0 to 1, or -1 when there is none.
    float level = -1;
};

/// The operating system's facts and small services: `Service<Device>().OpenUrl(address)`.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    virtual Battery GetBattery() const = 0;
    virtual NetworkReachability Reachability() const = 0;

    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    virtual void ShowActivityIndicator(bool shown) = 0;
    /// A web, mail or store link, in the system's own app.
    virtual void OpenUrl(const std::string& url) = 0;

    static bool IsAndroid() { return CurrentPlatform() == RuntimePlatform::Android; }
    static bool IsIPhone() { return CurrentPlatform() == RuntimePlatform::IPhone; }
    /// "android", "ios" or "desktop".
    static std::string PlatformName() { return IsAndroid() ? "android" : IsIPhone() ? "ios" : "desktop"; }
};
