/*
 * Holds the widgets of a suggestion row and the record behind them.
 */
#pragma once

#include "engine/Widgets.h"
#include "social/friends/FriendDataModel.h"

/// One player who could become a friend.
class SuggestedFriendItem : public Component {
public:
    void BindData(const FriendDataModel& suggestion);
    void AddFriend();

private:
    Label m_name{this, "m_name"};
    Label m_mutualfriends{this, "m_mutualfriends"};
    Image m_image_url{this, "m_image_url"};
    Button m_button{this, "m_button", &SuggestedFriendItem::AddFriend};
    // Set by BindData, which must run before a tap, since AddFriend takes the playerId from here.
    FriendDataModel m_suggestedFriend;
};
