#pragma once

#include "core/Model.h"

struct BroadcastsDataModel {
    std::string broadcastId;
    /// Also the name of its channel.
    std::string title;
    int64_t startEpoch = 0;
    int64_t endEpoch = 0;
    std::string backgroundImage;
    std::string bannerText;
    std::string schedule;
    JSON_FIELDS(broadcastId, title, startEpoch, endEpoch, backgroundImage, bannerText, schedule)

    /// The key of its real-time record: the five-part identifier, less any game suffix.
    std::string GetBroadcastIdWithoutGame() const {
        return std::ranges::count(broadcastId, '-') >= 5 ? broadcastId.substr(0, broadcastId.rfind('-')) : broadcastId;
    }
};
