#pragma once

#include "core/Model.h"

struct FriendDataModel {
    std::string playerId;
    std::string playerName;
    std::string playerPhotoUrl;
    int mutualFriends = 0;
    /// When the friendship was made, in Unix milliseconds.
    std::optional<int64_t> created;
    JSON_FIELDS(playerId, playerName, playerPhotoUrl, mutualFriends, created)
};
