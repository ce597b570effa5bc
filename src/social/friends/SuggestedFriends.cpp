/*
 * Builds the suggestion rows from the list that InboxDataManager already holds, then puts the
 * invite row in front of them; no request is made here.
 */
#include "social/friends/SuggestedFriends.h"

#include "social/InboxDataManager.h"
#include "social/Social.h"
#include "social/friends/InviteFriendsItem.h"
#include "social/friends/SuggestedFriendItem.h"

Routine SuggestedFriends::Load() {
    ProcessSuggestedFriends(InboxDataManager::Instance()->SuggestedFriends());
    AddInviteFriendsItem();
    // The invite row is there even with no suggestions, so the tab is not empty.
    RefreshHolder(false);
    // Nothing is awaited, so this statement is what makes Load a coroutine.
    co_return;
}

void SuggestedFriends::ProcessSuggestedFriends(const std::vector<FriendDataModel>& suggestedFriends) {
    for (const FriendDataModel& suggestion : suggestedFriends)
        if (suggestion.playerId != Social::OwnId()) AddSuggestedFriendItem(suggestion);
}

void SuggestedFriends::AddSuggestedFriendItem(const FriendDataModel& suggestion) {
    Instantiate<SuggestedFriendItem>(holder)->BindData(suggestion);
}

void SuggestedFriends::AddInviteFriendsItem() {
    Instantiate<InviteFriendsItem>(holder)->GetNode().SetSiblingIndex(0);
}
