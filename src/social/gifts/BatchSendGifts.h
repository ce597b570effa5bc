#pragma once

#include "engine/Widgets.h"

/// The bar that sends a gift to every friend who has not had one.
class BatchSendGifts : public Component {
public:
    void SetSentState(bool sent);
    void SendGiftsToAllFriends();

private:
    Button m_button{this, "m_button", &BatchSendGifts::SendGiftsToAllFriends};
    Label m_button_text{this, "m_button"};
};
