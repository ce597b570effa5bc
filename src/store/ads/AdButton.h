#pragma once

#include "store/ads/AdWidget.h"

/// Changes its picture once the video has been watched.
class AdButton : public AdWidget {
public:
    void CheckIfCanShowAd();
    /// Hides it while a slot machine is being played.
    void OverrideSlotsAdButton();
    void OpenMultiplier();

private:
    void AdSuccess() override;
    void AdFail() override { CheckIfCanShowAd(); }
    void Offer(bool offered);

    Image m_adImage{this, "m_adImage"};
    /// To watch, and watched.
    std::vector<Sprite> m_adSprite = Field("m_adSprite");
};
