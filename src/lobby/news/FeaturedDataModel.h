#pragma once

#include "core/Model.h"

/// A tile, a banner or a news row, as `recordType` says: "FEATURED", "CAROUSEL" or "NEWS".
struct FeaturedDataModel {
std::string featuredProductId;
std::optional<int64_t> startEpoch;
std::optional<int64_t> endEpoch;
std::string imagePath;
std::string recordType;
int priority = 0;
std::string action;
std::string arg1;
std::string arg2;
bool returnToHome = true;
bool doNotShowCountdown = false;
std::string content;
std::string buttonText;
JSON_FIELDS(featuredProductId, startEpoch, endEpoch, imagePath, recordType, priority, action, arg1, arg2, returnToHome, doNotShowCountdown, content, buttonText)
};
