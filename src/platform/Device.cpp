/*
 * Gives each data folder lasting ids, made on first use and read back from device.json afterwards.
 */
#include "platform/Device.h"

#include "core/Files.h"
#include "core/Model.h"
#include "engine/world/Application.h"
#include "engine/world/Random.h"
#include "platform/Configuration.h"

namespace {

constexpr size_t deviceIdDigits = 16;

struct Ids {
    std::string deviceId;
    std::string advertisingId;
    JSON_FIELDS(deviceId, advertisingId)
};

Ids LoadOrMakeIds() {
    const auto file = Application::DataDirectory() / "device.json";
    Ids ids = FromJsonText<Ids>(Files::Read(file).value_or(""));
    // The device id alone decides; an empty advertising id is kept.
    if (!ids.deviceId.empty()) return ids;

    // The dashes go before the cut, or two of them would take the place of digits.
    ids = {Text::Replace(Random::NewGuid(), "-", "").substr(0, deviceIdDigits), Random::NewGuid()};
    if (!Files::Replace(file, ToJsonText(ids)))
        fmt::print(stderr, "warning: {} cannot be written; a guest's progress will not be kept.\n", file.string());
    return ids;
}

} // namespace

DeviceInfo DeviceInfo::OfThisInstall() {
    const Ids ids = LoadOrMakeIds();
    return {Configuration::GetText("appId"), ids.deviceId, ids.advertisingId};
}
