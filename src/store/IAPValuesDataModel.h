/*
 * Holds the player's values as the backend reports them after a purchase, in the shape in which
 * they are read from JSON. An empty optional means that the reply did not bring that value. The
 * boosters of a VIP grant nest the same type, which needs a pointer because a struct cannot
 * contain itself.
 */
#pragma once

#include "backend/models/RewardModels.h"

struct IAPBoosterDataModel {
    Count<int> factor;
    bool enabled = false;
    /// Unix milliseconds.
    int64_t expires = 0;
    JSON_FIELDS(factor, enabled, expires)
};

struct IAPBoosterBingoDataModel {
    std::optional<IAPBoosterDataModel> autoDaub;
    JSON_FIELDS(autoDaub)
};

struct IAPVIPDataModel {
    VIPType metal = VIPType::BASE;
    int64_t startEpoch = 0;
    int64_t endEpoch = 0;
    JSON_FIELDS(metal, startEpoch, endEpoch)
};

struct IAPVIPBriefcaseDataModel : AWSResponseModels::BriefcasePurchaseDataModel {};

/// The player's values after a grant.
struct IAPValuesDataModel {
    bool status = false;
    Amount<int64_t> cur3;
    Amount<int> cur4;
    std::optional<IAPBoosterDataModel> drop;
    std::optional<IAPBoosterDataModel> exp;
    std::optional<IAPBoosterDataModel> diamond;
    std::optional<IAPBoosterBingoDataModel> bingo;
    // Its presence makes Award run the VIP fulfilment, and WorthOf needs it to name the tier.
    std::optional<IAPVIPDataModel> playerVip;
    /// The boosters that come with a VIP grant.
    std::shared_ptr<IAPValuesDataModel> boosters;
    std::vector<IAPVIPBriefcaseDataModel> briefcaseAwardList;
    Amount<int> cur1;
    JSON_FIELDS(status, cur3, cur4, drop, exp, diamond, bingo, playerVip, boosters, briefcaseAwardList, cur1)
};
