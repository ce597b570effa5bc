/*
 * Declares the `Device` of a real desktop, which gathers its facts at construction and asks the
 * system anew for battery and network.
 */
#pragma once

#include "platform/Device.h"

class DesktopDevice : public Device {
public:
    DesktopDevice();

    const DeviceInfo& Info() const override { return m_info; }
    Battery GetBattery() const override;
    NetworkReachability Reachability() const override;

    /// A desktop's screen saver is left to its owner.
    void SetSleepTimeout(SleepTimeout) override {}
    void ShowActivityIndicator(bool shown) override;
    void OpenUrl(const std::string& url) override;

private:
    // Set before the constructor's body runs, which then fills in the machine's own fields.
    DeviceInfo m_info = DeviceInfo::OfThisInstall();
};
