/*
 * Shapes what a level-up can bring: currency amounts, timed boosters and a mystery gift.
 * `SpinDataModel` carries each of the three as its own optional member, so a spin can bring one
 * without the others.
 */
#pragma once

#include "backend/models/RewardModels.h"

namespace AWSResponseModels {

struct LevelUpRewardDataModel : BaseDataModel {
    Amount<int> cur3;
    Amount<int> cur4;
    bool doubleRewards = false;
    PositiveCount<int> newLevel;
    std::string nextPlayerTier;
    JSON_FIELDS(cur3, cur4, doubleRewards, newLevel, nextPlayerTier)
};

struct LevelUpRewardBoosterDataModel : BaseDataModel {
    struct LevelUpBoosterDataModel {
        Count<int> level;
        Count<int> boostDurationHours;
        JSON_FIELDS(level, boostDurationHours)
    };

    // Each kind is optional on its own, so test the one you read: one being set says nothing of
    // the other two.
    std::optional<LevelUpBoosterDataModel> drop;
    std::optional<LevelUpBoosterDataModel> exp;
    std::optional<LevelUpBoosterDataModel> diamond;
    JSON_FIELDS(drop, exp, diamond)
};

struct MysteryGiftDataModel : BaseDataModel {
    struct MysteryGiftConfigDataModel {
        Count<int> bronzeLevel;
        Count<int> silverLevel;
        Count<int> goldLevel;
        JSON_FIELDS(bronzeLevel, silverLevel, goldLevel)
    };

    bool show = false;
    std::optional<MysteryGiftConfigDataModel> config;
    std::optional<BriefcasePurchaseDataModel> box;
    JSON_FIELDS(show, config, box)
};

} // namespace AWSResponseModels
