#include "backend/AWSController.h"

#include "backend/gateway/DeviceFields.h"
#include "backend/gateway/Envelope.h"
#include "backend/gateway/Exchange.h"
#include "core/Format.h"
#include "core/Model.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/support/Tarvel.h"

namespace {

/// Unsigned and never retried: a report must work before any sign-in, and nothing depends on it.
Routine CallHome(std::string sender, Json report) {
    const std::string body = JsonText(report);
    HttpResponse response;
    co_await Exchange({.method = "POST", .url = AWSController::GetApiMethodUrl("callhome", "", false), .body = body},
                      response);
    if (response.Succeeded()) {
        Tarvel::Log(Format("AWSController||{0} data: {1}", sender, body), "INFO", "green");
    } else {
        Tarvel::Log(
            Format("AWSController||{0} response error encountered, data: {1} error: code={2}, message={3}, text={4}",
                   sender, body, response.status, response.transportError,
                   Envelope::Loggable(ParseJson(response.body))),
            "ERR", "NONE");
    }
}

Routine SendDeviceInfoRoutine(std::string placement) {
    const DeviceInfo& device = Service<Device>().Info();
    const std::string os = Device::PlatformName();
    const std::string deviceId = AWSController::GetDeviceId();
    const std::string zone = Clock::LocalZoneName();
    const std::string identityType = Preferences::GetString("PreviousAuthLevel");
    std::string advertisingId;
    co_await AWSController::GetAdvertisingId([&](const std::string& id) { advertisingId = id; });

    EventManager::Instance()->Record_App_CallHome({os, deviceId, advertisingId, zone, device.model,
                                                   device.operatingSystem, device.region, device.appId,
                                                   Application::Version(), placement, identityType});
    const Json report{
        {"os", os},
        {DeviceFields::IdKey(), deviceId},
        {"advertisingId", advertisingId},
        {"localTimezone", zone},
        {"localOffsetMilliseconds", DeviceFields::LocalOffsetMilliseconds()},
        {"deviceModel", device.model},
        {"operatingSystem", device.operatingSystem},
        {"region", device.region},
        {"appId", device.appId},
        {"appVersion", Application::Version()},
        {"eventType", placement},
        {"identityType", identityType},
        {"playerId", Preferences::GetString("playerId")},
    };
    co_await CallHome("SendDeviceInfo", report);
}

Routine SendAttributionInfoRoutine(const std::string& placement, const std::map<std::string, std::string>& attributes) {
    const Json report{
        {"identityType", Preferences::GetString("PreviousAuthLevel")},
        {"playerId", Preferences::GetString("playerId")},
        {"attributionData", JsonText(ToJson(attributes), 2)},
        {"eventType", placement},
    };
    return CallHome("SendAttributionInfo", report);
}

} // namespace

void AWSController::SendDeviceInfo(const std::string& placement) {
    if (RemoteSettings::ShouldSendDeviceInfo()) StartRoutine(SendDeviceInfoRoutine(placement));
}

void AWSController::SendAttributionInfo(const std::string& placement,
                                        const std::map<std::string, std::string>& attributes) {
    if (RemoteSettings::ShouldSendAttributionInfo(placement))
        StartRoutine(SendAttributionInfoRoutine(placement, attributes));
}

std::string AWSController::GetDeviceId() {
    return Service<Device>().Info().deviceId;
}

Routine AWSController::GetAdvertisingId(std::function<void(const std::string& id)> callback) {
    Call(callback, Service<Device>().Info().advertisingId);
    co_return;
}
