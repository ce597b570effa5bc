/*
 * Records gifts, inbox reads, invites and suggested friends as events sent through RecordEvent.
 * Sender and recipient are passed in by the caller and are not looked up here. Claiming a gift is
 * the one action that also reports currency.
 */
#include "services/events/EventManager.h"

#include "services/events/GameEvent.h"

// Sends no coin amount; that is known to the event data only from the claim. The shared "giftId"
// key links the two events.
void EventManager::Record_Player_SendGift(const std::string& giftId, const std::string& senderId,
                                          const std::string& recipientId, const std::string& senderName) {
    RecordEvent(
        {"brivanacasino.player.send_gift",
         {{"giftId", giftId}, {"senderId", senderId}, {"recipientId", recipientId}, {"senderName", senderName}}});
}

void EventManager::Record_Player_ClaimGift(const std::string& giftId, const std::string& senderId,
                                           const std::string& recipientId, uint64_t coinsAwarded) {
    RecordEvent(
        {"brivanacasino.player.claim_gift",
         {{"giftId", giftId}, {"senderId", senderId}, {"recipientId", recipientId}, {"coinsAwarded", coinsAwarded}}});
    // Coins are reported when the gift is claimed, not when it is sent, so a gift that nobody
    // claims adds nothing to the currency given.
    ReportCurrencyGiven(CURRENCY_COINS, coinsAwarded);
}

void EventManager::Record_Player_MarkInboxItemAsRead(const std::string& inboxItemId) {
    RecordEvent({"brivanacasino.player.mark_inbox_item_as_read", {{"inboxItemId", inboxItemId}}});
}

void EventManager::Record_Player_SendInvite(const std::string& senderId, const std::string& inviteChannel) {
    RecordEvent({"brivanacasino.player.send_invite", {{"senderId", senderId}, {"inviteChannel", inviteChannel}}});
}

// The referrer's user ID and the sender's ID travel under separate keys, and neither is checked
// against the other.
void EventManager::Record_Player_AcceptInvite(const std::string& referrerUserId, const std::string& senderName,
                                              const std::string& senderId, const std::string& senderPronoun,
                                              const std::string& senderChannel) {
    RecordEvent({"brivanacasino.player.accept_invite",
                 {{"referrerUserId", referrerUserId},
                  {"senderName", senderName},
                  {"senderId", senderId},
                  {"senderPronoun", senderPronoun},
                  {"senderChannel", senderChannel}}});
}

void EventManager::Record_Player_AddSuggestedFriend(const std::string& friendId) {
    RecordEvent({"brivanacasino.player.add_suggested_friend", {{"friendId", friendId}}});
}
