#pragma once

#include "backend/models/RewardModels.h"
#include "store/IAPValuesDataModel.h"

namespace AWSResponseModels {

/// What is offered in place of a cash prize: coins, VIP time or golden tickets.
struct InstantWinConvertDataModel {
    Amount<int64_t> cur3;
    std::optional<Cur10DataModel> vip;
    Amount<int> cur7;
    JSON_FIELDS(cur3, vip, cur7)
};

struct InstantWinPrizeDataModel : BaseDataModel {
    /// Not 0: a cash symbol.
    Amount<int> cur1;
    Amount<int> cur2;
    Amount<int> cur3;
    Amount<int> cur4;
    JSON_FIELDS(cur1, cur2, cur3, cur4)
};

struct MinigameInstantWinDataModel : BaseInstantWinDataModel {
    std::string showType;
    Amount<int64_t> showValue;
    std::vector<InstantWinPrizeDataModel> prizeSequence;
    /// The bonus multiplier of the pick game's coins; it comes as text or as a number.
    Count<int> multiplier;
    std::string prizeId;
    std::optional<InstantWinConvertDataModel> conversionInfo;
    JSON_FIELDS_AFTER(BaseInstantWinDataModel, showType, showValue, prizeSequence, multiplier, prizeId, conversionInfo)

    using MinigameInstantWinConvertDataModel = InstantWinConvertDataModel;
};

struct JackpotInstantWinDataModel : BaseDataModel {
    std::string jackpotShowType;
    Amount<int> jackpotShowValue;
    /// Dollars.
    Amount<int> cur1;
    std::string prizeId;
    std::optional<InstantWinConvertDataModel> conversionInfo;
    std::optional<std::vector<Cur10DataModel>> cur10;
    std::optional<IAPValuesDataModel> vipFulfillmentResult;
    JSON_FIELDS(jackpotShowType, jackpotShowValue, cur1, prizeId, conversionInfo, cur10, vipFulfillmentResult)

    using JackpotInstantWinConvertDataModel = InstantWinConvertDataModel;
};

} // namespace AWSResponseModels
