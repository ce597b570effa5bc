#pragma once

#include "backend/models/RewardModels.h"
#include "meta/home/Furniture.h"

namespace AWSResponseModels {

struct FurnitureCountResponseModel : BaseResponseModel {
    /// JSON text, unlike the same key in the reply to a submission.
    std::string furnitureCount;
    JSON_FIELDS_AFTER(BaseResponseModel, furnitureCount)
};

struct FurnitureHistoryResponseModel : BaseResponseModel {
    /// JSON text.
    std::string furnitureHistory;
    JSON_FIELDS_AFTER(BaseResponseModel, furnitureHistory)
};

struct FurnitureSubmitDataModel : BaseDataModel {
    std::string prizeType;
    Amount<int64_t> prizeValue;
    std::vector<VirtualRewardDataModel> items;
    FurnitureInventory furnitureCount;
    std::vector<FurnitureDesign> furnitureHistory;
    JSON_FIELDS(prizeType, prizeValue, items, furnitureCount, furnitureHistory)
};

struct FurnitureSubmitResponseModel : BaseResponseModel {
    std::optional<FurnitureSubmitDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
