/*
 * Keeps the two friend lists in step with the backend and handles adding a friend. Both lists are
 * replaced together from one reply, and a successful add asks for that same reload instead of
 * editing the list by hand. AddFriend goes through RequestFriendship, whose reply reaches
 * OnAddFriendReply and ends either in AddFriendSuccess or in an error prompt. Moving a suggested
 * friend is the one change made locally, without a request.
 */
#include "social/InboxDataManager.h"

#include "backend/AWSController.h"
#include "backend/models/FriendModels.h"
#include "core/Format.h"
#include "services/events/EventManager.h"
#include "services/settings/RemoteSettings.h"
#include "shell/popups/PromptOverlay.h"
#include "social/Social.h"

// Searches the friends only, not the suggestions, and returns a copy that stays valid after the
// lists are replaced.
std::optional<FriendDataModel> InboxDataManager::GetFriend(std::string_view playerId) const {
    const auto found = std::ranges::find(m_friends, playerId, &FriendDataModel::playerId);
    return found == m_friends.end() ? std::nullopt : std::optional(*found);
}

Routine InboxDataManager::GetFriendsAndSuggestedFriends() {
    const auto store = [this](const Json& reply) {
        const auto lists = FromJson<AWSResponseModels::AllFriendsResponseModel>(reply);
        if (!lists.status) return;
        InitFriends(lists.friends1);
        InitSuggestedFriends(lists.friends2);
    };
    return AWSController::Instance()->SignedGetAsync(FormatPath("player/friends/{0}", Social::OwnId()), "type=all",
                                                     Guard(store));
}

void InboxDataManager::MoveSuggestedFriendToFriendList(const FriendDataModel& suggestedFriend) {
    // The id is copied first because the argument may be an element of m_suggestedFriends itself,
    // which the erasing below would overwrite while ids are still being compared.
    const std::string id = suggestedFriend.playerId;
    // A friend who is already listed is not added twice, but the suggestion goes away in either
    // case.
    if (!GetFriend(id)) m_friends.push_back(suggestedFriend);
    std::erase_if(m_suggestedFriends, [&id](const FriendDataModel& other) { return other.playerId == id; });
}

void InboxDataManager::AddFriend(const std::string& friendPlayerId, bool silent) {
    if (friendPlayerId == Social::OwnId()) return;
    RequestFriendship(friendPlayerId,
                      Guard([=, this](const Json& reply) { OnAddFriendReply(reply, friendPlayerId, silent); }));
}

void InboxDataManager::RequestFriendship(const std::string& friendPlayerId, std::function<void(const Json&)> onReply) {
    // An id that Path turns down still produces a reply, with a false status, so AddFriend's
    // caller sees the general error prompt.
    Social::Post(Social::Path("player/friends/{0}/{1}", {Social::OwnId(), friendPlayerId}), "", std::move(onReply));
}

void InboxDataManager::OnAddFriendReply(const Json& reply, const std::string& friendPlayerId, bool silent) {
    const auto answer = FromJson<AWSResponseModels::FriendResponseModel>(reply);
    if (answer.status && answer.friend_) return AddFriendSuccess(*answer.friend_, silent);

    std::string message = "There was an error adding your friend. Please try again.";
    if (FromJson<AWSResponseModels::ErrorResponseModel>(reply).errorCode == "PLAYER_ADD_FRIEND__FRIEND_EXISTS") {
        // The name comes from the local list and is empty when that friend isn't loaded, hence the
        // neutral wording below.
        const std::string name = GetFriend(friendPlayerId).value_or(FriendDataModel()).playerName;
        message =
            Format(RemoteSettings::AddFriendAlreadyExists(), name.empty() ? "that player." : RichText::Escape(name));
    }
    PromptOverlay::Instance()->Open("Add Friend", message);
}

void InboxDataManager::AddFriendSuccess(const FriendDataModel& added, bool silent) {
    // This only starts the request: the new friend shows up in Friends() once the reply has been
    // stored.
    Reload();
    if (!silent)
        PromptOverlay::Instance()->Open("Success",
                                        Format(RemoteSettings::AddFriendSuccess(), RichText::Escape(added.playerName)));
    EventManager::Instance()->Record_Player_AcceptInvite("", added.playerName, added.playerId, "", "");
}
