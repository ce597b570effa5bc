#include "social/friends/SuggestedFriends.h"

#include "social/InboxDataManager.h"
#include "social/Social.h"
#include "social/friends/InviteFriendsItem.h"
#include "social/friends/SuggestedFriendItem.h"

Routine SuggestedFriends::Load() {
    Instantiate<InviteFriendsItem>(holder);
    for (const FriendDataModel& suggestion : InboxDataManager::Instance()->SuggestedFriends())
        if (suggestion.playerId != Social::OwnId()) Instantiate<SuggestedFriendItem>(holder)->BindData(suggestion);
    RefreshHolder(false);
    co_return;
}
