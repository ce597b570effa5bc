/*
 * Lets the tab read and set whether a friend can still be sent a gift, with no flag beside the
 * button.
 */
#pragma once

#include "engine/Widgets.h"

struct FriendDataModel;

/// One friend to send a gift to.
class SendGiftItem : public Component {
public:
    void BindData(const FriendDataModel& recipient);
    void SetSentState(bool sent);
    bool IsSendable() const { return m_button.Interactable(); }
    const std::string& GetID() const { return m_id; }
    void SendGift();

private:
    Label m_name{this, "m_name"};
    Image m_image_url{this, "m_image_url"};
    Button m_button{this, "m_button", &SendGiftItem::SendGift};
    // Bound to the same name as the button, so this is its caption.
    Label m_button_text{this, "m_button"};
    std::string m_id;
};
