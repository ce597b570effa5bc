#pragma once

#include "backend/models/BaseModels.h"
#include "prizes/PrizeDataModel.h"

namespace AWSResponseModels {

/// A piece of furniture, a collectible or an amount, as `category` says.
struct VirtualRewardDataModel : BaseDataModel {
    std::string category;
    Count<int> type;
    Count<int> index;
    Amount<int64_t> value;
    JSON_FIELDS(category, type, index, value)

    /// Which piece or collectible it is, as its type and index: none where the reply spoilt either, for then no other
    /// one is given or shown in its place.
    std::optional<std::pair<int, int>> Which() const {
        const std::optional<int> kind = type.Number(), which = index.Number();
        return kind && which ? std::optional(std::pair(*kind, *which)) : std::nullopt;
    }
};

struct BriefcasePurchaseDataModel : BaseDataModel {
    bool status = false;
    std::vector<VirtualRewardDataModel> items;
    JSON_FIELDS(status, items)
};

struct BriefcasePurchaseResponseModel : BaseResponseModel {
    std::optional<BriefcasePurchaseDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct VIPRewardDataModel {
    VIPType vipMetal = VIPType::BASE;
    std::string vipMultiplier;
    std::vector<BriefcasePurchaseDataModel> briefcaseAwardList;
    Amount<int64_t> levelUpCoinsRewardBase;
    Amount<int64_t> levelUpCoinsRewardTotal;
    JSON_FIELDS(vipMetal, vipMultiplier, briefcaseAwardList, levelUpCoinsRewardBase, levelUpCoinsRewardTotal)
};

struct BaseInstantWinDataModel : BaseDataModel {
    std::string prizeType;
    Amount<int64_t> prizeValue;
    Amount<int64_t> totalPrize;
    std::optional<VIPRewardDataModel> vip;
    JSON_FIELDS(prizeType, prizeValue, totalPrize, vip)
};

/// The player's entries in one sweepstakes.
struct EntriesSubmittedDataModel : BaseDataModel {
    std::string gameId;
    Count<int> submittedCount;
    Count<int> totalEntries;
    std::string shortCode;
    Count<int> baseEntries;
    Count<int> entriesMultiplier;
    JSON_FIELDS(gameId, submittedCount, totalEntries, shortCode, baseEntries, entriesMultiplier)
};

/// Any coins that a rewarded ad doubled.
struct LobbyCoinsDoubleResponseModel : BaseResponseModel {
    struct LobbyCoinsDoubleDataModel : BaseInstantWinDataModel {};

    std::optional<LobbyCoinsDoubleDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
