#pragma once

#include "backend/models/RewardModels.h"
#include "player/collections/CollectiblesType.h"

namespace AWSResponseModels {

/// How many of each item of each collection the player holds, as a reply gives them.
using CollectiblesCounts = std::map<CollectiblesType, std::map<int, Count<int>>>;

/// Whether a reply's inventory, as JSON text, can be read whole: one count that cannot be read spoils all of it, which
/// then stands as an inventory that the reply left out, where that count would read as none.
inline bool CollectiblesReadable(const std::string& inventory) {
    for (const auto& [collection, items] : FromJsonText<CollectiblesCounts>(inventory))
        for (const auto& [item, count] : items)
            if (count.Spoilt()) return false;
    return true;
}

struct CollectiblesRewardDataModel : BaseDataModel {
    Amount<int> cur2;
    Amount<int64_t> cur3;
    Amount<int> cur4;
    std::vector<EntriesSubmittedDataModel> submittedEntriesList;
    std::optional<std::vector<Cur10DataModel>> cur10;
    JSON_FIELDS(cur2, cur3, cur4, submittedEntriesList, cur10)
};

struct CollectiblesDataModel : BaseDataModel {
    std::vector<std::string> type;
    /// In the order of `CollectiblesType`.
    std::vector<CollectiblesRewardDataModel> reward;
    JSON_FIELDS(type, reward)
};

struct CollectiblesResponseModel : BaseResponseModel {
    /// The inventory as JSON text.
    std::string collectibles;
    CollectiblesDataModel configData;
    JSON_FIELDS_AFTER(BaseResponseModel, collectibles, configData)
};

struct CollectiblesSubmitDataModel : BaseDataModel {
    /// The inventory as JSON text.
    std::string collectibles;
    JSON_FIELDS(collectibles)
};

struct CollectiblesSubmitResponseModel : BaseResponseModel {
    std::optional<BaseInstantWinDataModel> prizeData;
    std::optional<CollectiblesRewardDataModel> data;
    CollectiblesSubmitDataModel playerCasinoData;
    JSON_FIELDS_AFTER(BaseResponseModel, prizeData, data, playerCasinoData)
};

/// The store's swap of diamonds for golden tickets.
struct ShowtimeCardPurchaseResponseDataModel : BaseResponseModel {
    std::optional<CollectiblesRewardDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
