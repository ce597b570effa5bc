#pragma once

#include "shell/bases/MonoManager.h"
#include "social/friends/FriendDataModel.h"

/// The player's friends, and those whom the backend suggests.
class InboxDataManager : public MonoManager<InboxDataManager> {
public:
    const std::vector<FriendDataModel>& Friends() const { return m_friends; }
    const std::vector<FriendDataModel>& SuggestedFriends() const { return m_suggestedFriends; }
    std::optional<FriendDataModel> GetFriend(std::string_view playerId) const;

    void InitFriends(std::vector<FriendDataModel> friends) { m_friends = std::move(friends); }
    void InitSuggestedFriends(std::vector<FriendDataModel> suggested) { m_suggestedFriends = std::move(suggested); }
    /// A failure keeps both lists as they are.
    Routine GetFriendsAndSuggestedFriends();
    void Reload() { StartRoutine(GetFriendsAndSuggestedFriends()); }
    void MoveSuggestedFriendToFriendList(const FriendDataModel& suggestedFriend);

    /// `silent` holds back only the good news.
    void AddFriend(const std::string& friendPlayerId, bool silent);
    /// The request alone, for a caller with prompts of its own.
    static void RequestFriendship(const std::string& friendPlayerId, std::function<void(const Json&)> onReply);

private:
    void OnAddFriendReply(const Json& reply, const std::string& friendPlayerId, bool silent);
    void AddFriendSuccess(const FriendDataModel& added, bool silent);

    std::vector<FriendDataModel> m_friends;
    std::vector<FriendDataModel> m_suggestedFriends;
};
