/*
 * Shows one friend and sends a gift to the ID that BindData stored; the button itself holds the
 * sent state, which SendGifts reads through IsSendable.
 */
#include "social/gifts/SendGiftItem.h"

#include "services/settings/RemoteSettings.h"
#include "shell/audio/AudioManager.h"
#include "social/Social.h"
#include "social/friends/FriendDataModel.h"
#include "social/gifts/SendGifts.h"

void SendGiftItem::BindData(const FriendDataModel& recipient) {
    m_id = recipient.playerId;
    m_name.SetPlainText(recipient.playerName.empty() ? RemoteSettings::FriendGuestName() : recipient.playerName);
    StartRoutine(Social::BindPicture(recipient.playerPhotoUrl, m_image_url));
}

void SendGiftItem::SetSentState(bool sent) {
    m_button.SetInteractable(!sent);
    m_button_text.SetText(sent ? "SENT" : "SEND GIFT");
}

void SendGiftItem::SendGift() {
    AudioManager::PlayDefaultTapSound();
    // The callback uses this, so Guard ties it to the row.
    SendGifts::SendTo(m_id, Guard([this] { SetSentState(true); }));
}
