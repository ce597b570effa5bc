/*
 * Declares a row that serves three kinds of content, each with its own BindData, and that keeps
 * its last status so that a tap knows what to do.
 */
#pragma once

#include "engine/Widgets.h"
#include "social/friends/FriendDataModel.h"
#include "social/inbox/InboxRules.h"

/// One row of the inbox. A reply that outlives the row still pays the player and lowers the badge.
class InboxItem : public Component {
public:
    void BindData(const ReceivedGiftDataModel& gift);
    void BindData(const FriendDataModel& newFriend);
    void BindData(const InboxDataModel& record);

    // InboxItems sorts the rows by this date.
    DateTime OrderDate() const { return m_orderDate; }
    void UpdateButtonState(RowStatus status);
    void TakeAction();

private:
    void Show(const std::string& kind, const std::string& sender, int64_t sent, const std::string& message);
    void ClaimGift();
    void ClaimCash();
    void MarkAsRead();

    Label m_from{this, "m_from"};
    Label m_message{this, "m_message"};
    Image m_image_url{this, "m_image_url"};
    Button m_button{this, "m_button", &InboxItem::TakeAction};
    Label m_actionText{this, "m_button"};

    ReceivedGiftDataModel m_giftModel;
    // Filled only for an inbox record; gift and friend rows leave it as built, though
    // UpdateButtonState still reads it.
    InboxDataModel m_inboxItem;
    DateTime m_orderDate;
    RowStatus currentStatus = RowStatus::DISABLED;
};
