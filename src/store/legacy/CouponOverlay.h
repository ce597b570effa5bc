/*
 * Ties the overlay's panels, code field and buttons to their names, and the buttons to Redeem and
 * Close.
 */
#pragma once

#include "engine/Widgets.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// Takes a store code to the store's own page.
class CouponOverlay : public BaseGameBundleOverlay<CouponOverlay> {
public:
    void Open() override;
    void Close() override;
    void Redeem();

private:
    // Undoes the loading state that Redeem sets.
    void Init();

    Node m_redeemPanel{this, "m_redeemPanel"};
    Node m_loading{this, "m_loading"};
    InputField m_inputCode{this, "m_inputCode"};
    Button redeemButton{this, "redeemButton", &CouponOverlay::Redeem};
    Button closeButton{this, "closeButton", &CouponOverlay::Close};
};
