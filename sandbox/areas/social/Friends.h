#pragma once

#include "sandbox/Area.h"

namespace sandbox {

/// A friend or a suggestion, in its form on the wire.
struct Acquaintance {
    std::string playerId;
    std::string playerName;
    std::string playerPhotoUrl;
    int mutualFriends = 0;
    std::optional<int64_t> created;
    JSON_FIELDS(playerId, playerName, playerPhotoUrl, mutualFriends, created)
};

struct FriendList {
    static constexpr auto storedAs = "friends";
    std::vector<Acquaintance> friends;
    JSON_FIELDS(friends)

    bool Has(const std::string& id) const { return std::ranges::count(friends, id, &Acquaintance::playerId) > 0; }
};

} // namespace sandbox
