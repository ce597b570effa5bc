/*
 * Describes a fixed phone and records requests that would affect a real one. Staged orders write
 * straight into the stored description and reachability, so the next query sees them.
 */
#include "platform/standins/SimulatedDevice.h"

#include "core/Model.h"

SimulatedDevice::SimulatedDevice() : StandIn("device") {
    // Replaces these fields of the description made for this install; the others keep the values
    // they had there.
    m_info.name = "Test phone";
    m_info.model = "Simulated Phone 1";
    m_info.type = DeviceType::Handheld;
    m_info.operatingSystem = "Simulated OS 1.0";
    m_info.processorType = "ARM64";
    m_info.systemMemoryMegabytes = 4096;
    m_info.region = "US";
}

void SimulatedDevice::SetSleepTimeout(SleepTimeout timeout) {
    Record("sleep", {{"timeout", EnumName(timeout)}});
}

void SimulatedDevice::ShowActivityIndicator(bool shown) {
    Record("activityIndicator", {{"shown", shown}});
}

void SimulatedDevice::OpenUrl(const std::string& url) {
    Record("openUrl", {{"url", url}});
}

void SimulatedDevice::Stage(const Json& orders) {
    for (const auto& [name, order] : orders.items()) {
        // Each name is tried with its own reader, and several can be staged at once.
        // {"systemMemoryMegabytes": 1024} replaces the 4096 set at construction. An unknown name
        // or an unreadable value counts as not understood.
        const bool understood = (name == "reachability" && ReadJson(order, m_reachability)) ||
                                (name == "advertisingId" && ReadJson(order, m_info.advertisingId)) ||
                                (name == "systemMemoryMegabytes" && ReadJson(order, m_info.systemMemoryMegabytes));
        if (!understood) StandIn::Stage(orders);
    }
}
