#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(store): the rest of the class.
class ShopOverlay : public BaseGameBundleOverlay<ShopOverlay> {
public:
    void OpenTab(const std::string& /*tab*/, const std::string& /*activationLocation*/) { Open(); }
    void OnClickClose() { Close(); }
    void UpdateCurrencyDisplays() {}

    /// Where golden tickets fly to while the shop is open.
    Node gTicketIcon;
};
