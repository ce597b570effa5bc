#pragma once

#include "engine/Widgets.h"

/// The bar that claims every gift in the inbox at once.
class BatchReceiveGifts : public Component {
public:
    void UpdateGiftList(size_t unacceptedGifts);
    void ReceiveAllGifts();

private:
    void SetReceivedState(bool sent);

    Button m_button{this, "m_button", &BatchReceiveGifts::ReceiveAllGifts};
    Label m_button_text{this, "m_button"};
    Label m_item_text{this, "m_item_text"};
};
