#pragma once

#include "social/friends/FriendDataModel.h"
#include "social/inbox/InboxTab.h"

/// The tab of players whom the backend suggests as friends, under a row that invites someone new.
class SuggestedFriends : public InboxTab {
    Routine Load() override;
    /// Leaves out the player's own record.
    void ProcessSuggestedFriends(const std::vector<FriendDataModel>& suggestedFriends);
    void AddSuggestedFriendItem(const FriendDataModel& suggestion);
    /// Above every suggestion.
    void AddInviteFriendsItem();
};
