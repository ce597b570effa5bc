/*
 * Sends one request for the friends whose rows can still be sent a gift, and marks the rows and
 * the bar as sent once it succeeds.
 */
#include "social/gifts/BatchSendGifts.h"

#include "shell/audio/AudioManager.h"
#include "social/gifts/SendGifts.h"

void BatchSendGifts::SetSentState(bool sent) {
    m_button.SetInteractable(!sent);
    m_button_text.SetText(sent ? "SENT" : "SEND GIFTS TO ALL");
}

void BatchSendGifts::SendGiftsToAllFriends() {
    AudioManager::PlayDefaultTapSound();
    const auto tab = GetNode().GetComponentInParent<SendGifts>();
    // Tab and bar are held and tested apart, as either may be gone when the reply comes.
    const auto onSent = [tab, bar = Weak(this)] {
        if (tab) tab->SetSentStateForAll();
        if (bar) bar->SetSentState(true);
    };
    SendGifts::SendToAll(tab->GetListOfPossibleGiftRecipients(), onSent);
}
