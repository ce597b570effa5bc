#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

/// Announces the free spins that the scatters have won, and lets the machine go when its animation ends.
class AdditionalSpinOverlay : public BaseGameBundleOverlay<AdditionalSpinOverlay> {
public:
    void Open() override;
    int SpinTimes() const { return m_spinTimes; }
    void OnAnimationEnded();

private:
    void OnCreate() override;
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    void Init();

    Label count{this, "count"};
    Animator animator{this, "animator"};
    int m_spinTimes = 0;
};
