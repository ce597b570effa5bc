#pragma once

#include "shell/bases/BaseOverlay.h"

/// Asks for a rating, once for each installation, at a pause in slot play.
class RateOverlay : public BaseOverlay<RateOverlay> {
public:
    /// The prompt is due at the next pause.
    static inline bool shouldOpen = false;
    static bool rated();
    /// Makes it due for a player above level 5 who has not rated.
    static void Schedule();

    /// Once it has been shown, this only lets the machine go on.
    void Open() override;
    void Close() override;
    static void ResumeSlots();
    void onRateGame();
    void SendFeedback();

private:
    Label m_messageText{this, "m_messageText"};
    Button rateButton{this, "rateButton", &RateOverlay::onRateGame};
    Button feedbackButton{this, "feedbackButton", &RateOverlay::SendFeedback};
    Button closeButton{this, "closeButton", &RateOverlay::Close};
};
