/*
 * Shows the picture and price of an avatar and holds the caller's purchase action until the player
 * decides. Buying runs the action and then hides the window; cancelling drops the action unrun.
 */
#pragma once

#include "engine/Widgets.h"

/// Asks before an avatar is bought for chips.
class ConfirmAvatar : public Component {
public:
    // Replaces whatever action was held before, so the window serves one purchase at a time. A
    // price of "500" is shown as "500?".
    void ShowConfirmation(const Sprite& image, const std::string& price, Action callback) {
        m_avatar.SetSprite(image);
        m_price.SetText(price + "?");
        m_callback = std::move(callback);
        SetActive(true);
    }

    void BuyAvatar() {
        Call(m_callback);
        SetActive(false);
    }

    void Close() {
        m_callback = nullptr;
        SetActive(false);
    }

private:
    Image m_avatar{this, "m_avatar"};
    Label m_price{this, "m_price"};
    Button buyButton{this, "buyButton", &ConfirmAvatar::BuyAvatar};
    Button cancelButton{this, "cancelButton", &ConfirmAvatar::Close};
    Action m_callback;
};
