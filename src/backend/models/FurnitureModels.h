#pragma once

#include "backend/models/RewardModels.h"
#include "meta/home/Furniture.h"

namespace AWSResponseModels {

/// How many of each piece the player holds, as a reply gives them.
using FurnitureCounts = std::map<FurnitureType, std::map<FurnitureClass, Count<int>>>;

/// The counts, or none when one of them cannot be read: the player's pieces are then kept as they were, where that one
/// would read as none.
inline std::optional<FurnitureInventory> InventoryOf(const FurnitureCounts& counts) {
    FurnitureInventory inventory;
    for (const auto& [style, kinds] : counts)
        for (const auto& [kind, count] : kinds) {
            const std::optional<int> number = count.Number();
            if (!number) return std::nullopt;
            inventory[style][kind] = *number;
        }
    return inventory;
}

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
    FurnitureCounts furnitureCount;
    std::vector<FurnitureDesign> furnitureHistory;
    JSON_FIELDS(prizeType, prizeValue, items, furnitureCount, furnitureHistory)
};

struct FurnitureSubmitResponseModel : BaseResponseModel {
    std::optional<FurnitureSubmitDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
