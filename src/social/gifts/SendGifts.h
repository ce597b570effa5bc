#pragma once

#include "social/friends/FriendDataModel.h"
#include "social/inbox/InboxTab.h"

class SendGiftItem;

/// The tab that lists the player's friends, each of whom can be sent one gift.
class SendGifts : public InboxTab {
public:
    std::vector<std::string> GetListOfPossibleGiftRecipients() const;
    void SetSentStateForAll() const;

    // The callback runs on success; a failure is shown to the player.
    static void SendTo(const std::string& recipient, Action onSent);
    static void SendToAll(const std::vector<std::string>& recipients, Action onSent);

private:
    Routine Load() override;
    Weak<SendGiftItem> AddSendGiftItem(const FriendDataModel& player) const;
    void AddBatchSendGiftItem() const;
};
