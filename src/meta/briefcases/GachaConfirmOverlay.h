/*
 * Declares a dialog that is opened with a briefcase type and a callback, which runs on buying but
 * not on closing.
 */
#pragma once

#include "engine/Widgets.h"
#include "shell/bases/BaseGameBundleOverlay.h"

// The values index the panels and balance labels, so both lists must keep this order, from 0 for
// bronze.
enum class GatchaType { BRONZE, SILVER, GOLD };

/// Shows what a briefcase can hold, and asks whether to buy it.
class GachaConfirmOverlay : public BaseGameBundleOverlay<GachaConfirmOverlay> {
public:
    void Open(GatchaType p_type, Action p_callback);
    void OnClickBuy();

private:
    void FadeOut() override;

    std::vector<Node> m_gachaConfirmPanel = Field("m_gachaConfirmPanel");
    std::vector<Node> m_gachaCoinObjs = Field("m_gachaCoinObjs");
    std::vector<Node> m_gachaDesignHomeObjs = Field("m_gachaDesignHomeObjs");
    std::vector<Label> gachaRemainingCurrency = Field("gachaRemainingCurrency");
    Button buyButton{this, "buyButton", &GachaConfirmOverlay::OnClickBuy};
    Button closeButton{this, "closeButton", [this] { Close(); }};
    Action m_callback;
};
