/*
 * Shows four statistics as text labels and offers a reset and a close button, both of which play
 * the tap sound first. Resetting rewrites the text of the labels and nothing else.
 */
#pragma once

#include "shell/audio/AudioManager.h"
#include "shell/bases/BaseOverlay.h"

/// A panel of play statistics, which whoever opens it fills in.
class WinRateOverlay : public BaseOverlay<WinRateOverlay> {
public:
    void Initialize() {}

    void OnClickReset() {
        AudioManager::PlayDefaultTapSound();
        // These three show plain counts; the rate is set apart because its zero carries a percent
        // sign.
        for (const Label& amount : {m_gamesPlayed, m_amountWon, m_amountBet})
            amount.SetText("0");
        m_amountReturnRate.SetText("0%");
    }

    void OnClickClose() {
        AudioManager::PlayDefaultTapSound();
        Close();
    }

    Label m_gamesPlayed{this, "m_gamesPlayed"};
    Label m_amountWon{this, "m_amountWon"};
    Label m_amountBet{this, "m_amountBet"};
    Label m_amountReturnRate{this, "m_amountReturnRate"};

private:
    Button resetButton{this, "resetButton", &WinRateOverlay::OnClickReset};
    Button closeButton{this, "closeButton", &WinRateOverlay::OnClickClose};
};
