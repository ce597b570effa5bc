#pragma once

#include "core/Amount.h"

struct FriendDataModel {
    std::string playerId;
    std::string playerName;
    std::string playerPhotoUrl;
    Count<int> mutualFriends;
    /// When the friendship was made, in Unix milliseconds.
    std::optional<int64_t> created;
    JSON_FIELDS(playerId, playerName, playerPhotoUrl, mutualFriends, created)
};
