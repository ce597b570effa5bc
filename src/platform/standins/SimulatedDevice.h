#pragma once

#include "platform/Device.h"
#include "platform/standins/StandIn.h"

/// A phone that is the same on every machine. It is staged as "device" with any of {"reachability": "NotReachable",
/// "advertisingId": "", "systemMemoryMegabytes": 1024}.
class SimulatedDevice : public Device, public StandIn {
public:
    SimulatedDevice();

    const DeviceInfo& Info() const override { return m_info; }
    Battery GetBattery() const override { return {BatteryStatus::Discharging, 0.8f}; }
    NetworkReachability Reachability() const override { return m_reachability; }

    void SetSleepTimeout(SleepTimeout timeout) override;
    void ShowActivityIndicator(bool shown) override;
    void OpenUrl(const std::string& url) override;

    void Stage(const Json& orders) override;

private:
    DeviceInfo m_info = DeviceInfo::OfThisInstall();
    NetworkReachability m_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};
