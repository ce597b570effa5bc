#pragma once

#include "backend/models/RewardModels.h"

namespace AWSResponseModels {

struct DailyBonusRewardDataModel : BaseInstantWinDataModel {
    std::vector<Amount<int64_t>> prizeList;
    std::string multiplier;
    std::string entriesMultiplier;
    Amount<int64_t> cur3;
    JSON_FIELDS_AFTER(BaseInstantWinDataModel, prizeList, multiplier, entriesMultiplier, cur3)
};

struct DailyBonusDataModel : BaseResponseModel {
    std::optional<DailyBonusRewardDataModel> rewardData;
    JSON_FIELDS_AFTER(BaseResponseModel, rewardData)
};

struct DailyBonusResponseModel : BaseResponseModel {
    std::optional<DailyBonusDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

/// Times are in milliseconds.
struct FreeCoinsInstantWinDataModel : BaseInstantWinDataModel {
    int64_t freeCoinsLobbyTimeRemaining = 0;
    int64_t freeCoinsLobbySpeedUpShowIn = 0;
    JSON_FIELDS_AFTER(BaseInstantWinDataModel, freeCoinsLobbyTimeRemaining, freeCoinsLobbySpeedUpShowIn)
};

struct FreeCoinsDataModel : BaseResponseModel {
    std::optional<FreeCoinsInstantWinDataModel> rewardData;
    JSON_FIELDS_AFTER(BaseResponseModel, rewardData)
};

struct FreeCoinsResponseModel : BaseResponseModel {
    std::optional<FreeCoinsDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct LobbyCoinsSpeedUpResponseModel : BaseResponseModel {
    struct LobbyCoinsSpeedUpDataModel {
        int64_t freeCoinsLobbyTimeRemaining = 0;
        JSON_FIELDS(freeCoinsLobbyTimeRemaining)
    };

    std::optional<LobbyCoinsSpeedUpDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct ShopCoinsResponseModel : BaseResponseModel {
    struct ShopCoinsDataModel : BaseInstantWinDataModel {};

    std::optional<ShopCoinsDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
