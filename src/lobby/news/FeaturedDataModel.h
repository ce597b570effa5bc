#pragma once

#include "core/Model.h"

/// One piece of the content that the backend puts into the lobby: a tile, a banner or a row of news.
struct FeaturedDataModel {
    std::string featuredProductId;
    std::optional<int64_t> startEpoch;
    std::optional<int64_t> endEpoch;
    /// Relative to the content store's address.
    std::string imagePath;
    /// "FEATURED", "CAROUSEL" or "NEWS".
    std::string recordType;
    /// The lowest comes first.
    int priority = 0;
    std::string action;
    std::string arg1;
    std::string arg2;
    bool returnToHome = true;
    bool doNotShowCountdown = false;
    std::string content;
    std::string buttonText;
    JSON_FIELDS(featuredProductId, startEpoch, endEpoch, imagePath, recordType, priority, action, arg1, arg2,
                returnToHome, doNotShowCountdown, content, buttonText)
};
