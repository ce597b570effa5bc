/*
 * Holds the state of one win's display: the amount to reach and the routine that is counting
 * towards it.
 */
#pragma once

#include "shell/bases/BaseOverlay.h"

/// Counts a large win up, and may offer to double it for a video.
class BigWinOverlay : public BaseOverlay<BigWinOverlay> {
public:
    void Open(uint64_t p_targetValue, uint64_t p_interval, bool p_showDouble);
    void Close() override;
    void OnClickDoubleRewards();

private:
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    void StartCount();
    Routine CountTo(uint64_t p_target);
    void ShowAmount(uint64_t currentValue);
    // Static, because it must be able to finish the credit after the overlay has gone.
    static void ValidateDouble(Weak<BigWinOverlay> overlay);

    ParticleSystem m_coinParticles{this, "m_coinParticles"};
    Label TargetText{this, "TargetText"};
    Button m_doubleReward{this, "m_doubleReward", &BigWinOverlay::OnClickDoubleRewards};
    Button closeButton{this, "closeButton", &BigWinOverlay::Close};
    Node m_x2{this, "m_x2"};
    // The win as passed to Open, plus any coins credited for the video.
    uint64_t m_targetValue = 0;
    RoutineHandle m_count;
};
