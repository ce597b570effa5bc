#pragma once

#include "engine/Widgets.h"
#include "shell/bases/BaseGameBundleOverlay.h"

/// A gift that follows from the player's level alone, with a briefcase at every fifth. Nothing opens it now.
class MysteryGiftOverlay : public BaseGameBundleOverlay<MysteryGiftOverlay> {
public:
    void Open() override { Open(true); }
    void Open(bool p_fromLevelUp);
    void Close() override;
    uint64_t GetCoinReward() const;
    int GetDiamondReward() const;

private:
    /// What follows once the wallet has taken the gift's coins and diamonds.
    void GiveRewards();

    Label m_levelText{this, "m_levelText"};
    Label m_amountText{this, "m_amountText"};
    Label m_diamondText{this, "m_diamondText"};
    Button okayButton{this, "okayButton", &MysteryGiftOverlay::Close};
    bool m_fromLevelUp = true;
    int m_level = 0;
};
