#include "slots/engine/rules/SpinOutcome.h"

std::optional<SpinOutcome> SpinOutcome::Read(const Json& reply) {
    auto response = FromJson<AWSResponseModels::SpinResponseModel>(reply);
    if (!response.data || !response.data->status) return std::nullopt;
    AWSResponseModels::SpinDataModel& data = *response.data;
    const std::optional<ReelWindow> window = ReadWindow(data.wheelList);
    if (!window) return std::nullopt;

    data.freeSpins = std::max(data.freeSpins, 0);
    const std::optional<ReelWindow> converted = ReadWindow(data.convertedWheelList);
    return SpinOutcome{std::move(data), std::move(response.jackpotData), *window, converted};
}
