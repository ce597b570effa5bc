#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

/// Announces the player's tier, so store the new one first.
class PlayerTierUpPopupOverlay : public BaseGameBundleOverlay<PlayerTierUpPopupOverlay> {
public:
    void Open() override;
    void Close() override;

private:
    Image playerTier{this, "playerTier"};
    Button okayButton{this, "okayButton", &PlayerTierUpPopupOverlay::Close};
};
