#pragma once

#include "core/Model.h"

/// The promo button, as the studio sets it during the show.
struct BroadcastProgressActionDataModel {
    bool promoButtonIsVisible = false;
    /// Empty to keep the last one.
    std::string promoButtonText;
    std::string action;
    std::string arg1;
    std::string arg2;
    bool returnToHome = true;
    JSON_FIELDS(promoButtonIsVisible, promoButtonText, action, arg1, arg2, returnToHome)
};

/// A broadcast's real-time record.
struct BroadcastProgressDataModel {
    /// JSON text.
    std::string actionData;
    std::string sk;
    std::string pk;
    JSON_FIELDS(actionData, sk, pk)

    /// Empty unless `actionData` holds an object.
    std::optional<BroadcastProgressActionDataModel> broadcastAction;

    BroadcastProgressDataModel& ProcessInnerJson() {
        broadcastAction = FromJsonText<decltype(broadcastAction)>(actionData);
        return *this;
    }
};
