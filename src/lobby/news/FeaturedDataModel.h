#pragma once

#include "core/Amount.h"

#include <limits>

/// One piece of the content that the backend puts into the lobby: a tile, a banner or a row of news.
struct FeaturedDataModel {
    std::string featuredProductId;
    std::optional<int64_t> startEpoch;
    std::optional<int64_t> endEpoch;
    /// Relative to the content store's address.
    std::string imagePath;
    /// "FEATURED", "CAROUSEL" or "NEWS".
    std::string recordType;
    /// The lowest comes first; a carousel's banner below zero goes last.
    SignedFigure<int> priority;
    std::string action;
    std::string arg1;
    std::string arg2;
    bool returnToHome = true;
    bool doNotShowCountdown = false;
    std::string content;
    std::string buttonText;
    JSON_FIELDS(featuredProductId, startEpoch, endEpoch, imagePath, recordType, priority, action, arg1, arg2,
                returnToHome, doNotShowCountdown, content, buttonText)

    /// For ordering, lowest first: one whose priority cannot be read comes after all others.
    int Order() const { return priority.Number().value_or(std::numeric_limits<int>::max()); }
    /// The carousel's position: one below zero, or whose priority cannot be read, goes last.
    int Position() const { return priority.Number().value_or(-1); }
};
