#pragma once

#include "shell/bases/MonoManager.h"

// TODO(social): the rest of the class.
class InboxDataManager : public MonoManager<InboxDataManager> {
public:
    void AddFriend(const std::string& /*friendPlayerId*/, bool /*silent*/) {}
    Routine GetFriendsAndSuggestedFriends() { co_return; }
};
