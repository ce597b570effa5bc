/*
 * Keeps the amount and callback given to Open until Close, which passes the win to the machine and
 * then calls back.
 */
#pragma once

#include "shell/bases/BaseOverlay.h"
#include "slots/engine/SlotsGameController.h"

/// Ends a bonus game, and pays its win on closing.
class GameOverOverlay : public BaseOverlay<GameOverOverlay> {
public:
    void Open(const std::string& p_title, int64_t p_amount, Action p_Callback = {}) {
        BaseOverlay::Open();
        m_titleText.SetText(p_title);
        m_winAmount = p_amount;
        m_Callback = std::move(p_Callback);
    }

    void Close() override {
        // A repeated tap on the button ends here, so one opening pays its win once.
        if (!IsActive() || IsClosing()) return;
        BaseOverlay::Close();
        // Without a loaded machine the win is not applied, but the callback still runs.
        if (SlotsGameController::IsLoaded()) SlotsGameController::Instance()->ApplyBonusWin(1, m_winAmount);
        Call(Take(m_Callback));
    }

private:
    Label m_titleText{this, "m_titleText"};
    Button closeButton{this, "collectButton", &GameOverOverlay::Close};
    int64_t m_winAmount = 0;
    Action m_Callback;
};
