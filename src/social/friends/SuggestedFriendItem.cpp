/*
 * Shows one suggested player and turns a tap into a friendship request. BindData keeps a copy of
 * the record, AddFriend sends its playerId, and the reply leads to AddFriendSuccess or
 * AddFriendFailure. The reply handler has its own copy of the player, so it does not depend on the
 * row still being there.
 */
#include "social/friends/SuggestedFriendItem.h"

#include "backend/models/BaseModels.h"
#include "core/Format.h"
#include "services/events/EventManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/popups/PromptOverlay.h"
#include "social/InboxDataManager.h"
#include "social/Social.h"
#include "social/friends/SuggestedFriends.h"

namespace {

// Updates the shared lists first, because the tab that the caller rebuilds next takes its
// suggestions from InboxDataManager.
void AddFriendSuccess(const FriendDataModel& added) {
    InboxDataManager::Instance()->MoveSuggestedFriendToFriendList(added);
    InboxDataManager::Instance()->Reload();
    PromptOverlay::Instance()->Open(
        "Success", Format("{0} was successfully added as a friend.", RichText::Escape(added.playerName)));
    EventManager::Instance()->Record_Player_AddSuggestedFriend(added.playerId);
}

void AddFriendFailure(const FriendDataModel& refused) {
    PromptOverlay::Instance()->Open("Add Friend", Format("There was an error adding {0} as a friend. Please try again.",
                                                         RichText::Escape(refused.playerName)));
}

} // namespace

void SuggestedFriendItem::BindData(const FriendDataModel& suggestion) {
    m_suggestedFriend = suggestion;
    m_name.SetPlainText(suggestion.playerName);
    // A count that the reply left out or spoilt shows nothing, not a 0.
    const std::optional<int> mutual = suggestion.mutualFriends.Known();
    // The label's own text serves as the prefix, so a row is bound once: "Mutual: " and a count of
    // 3 give "Mutual: 3", and a second bind would add to that.
    m_mutualfriends.SetText(mutual ? m_mutualfriends.Text() + ToText(*mutual) : "");
    StartRoutine(Social::BindPicture(suggestion.playerPhotoUrl, m_image_url));
}

void SuggestedFriendItem::AddFriend() {
    AudioManager::PlayDefaultTapSound();
    const auto tab = GetNode().GetComponentInParent<SuggestedFriends>();
    InboxDataManager::RequestFriendship(m_suggestedFriend.playerId,
                                        [tab, player = m_suggestedFriend](const Json& reply) {
                                            if (!AWSResponseModels::Succeeded(reply)) return AddFriendFailure(player);
                                            AddFriendSuccess(player);
                                            // The tab may have closed before the reply came.
                                            if (tab) tab->Rebuild();
                                        });
}
