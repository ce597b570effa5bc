#include "slots/engine/rules/SpinOutcome.h"

std::optional<SpinOutcome> SpinOutcome::Read(const Json& reply) {
    auto response = FromJson<AWSResponseModels::SpinResponseModel>(reply);
    if (!response.data || !response.data->status) return std::nullopt;
    AWSResponseModels::SpinDataModel& data = *response.data;
    const std::optional<ReelWindow> window = ReadWindow(data.wheelList);
    if (!window) return std::nullopt;

    // A win past the balance that the spin ends on cannot both be true; the balance is what the wallet is set to.
    const auto pastBalance = [](auto& won, const Amount<int64_t>& balance) {
        const auto number = won.Number();
        const std::optional<int64_t> held = balance.Number();
        if (number && held && *number > *held) won = std::remove_reference_t<decltype(won)>::Unreadable();
    };
    pastBalance(data.winAmount, data.coins);
    pastBalance(data.droppedDiamonds, data.diamonds);
    const std::optional<ReelWindow> converted = ReadWindow(data.convertedWheelList);
    return SpinOutcome{std::move(data), std::move(response.jackpotData), *window, converted};
}
