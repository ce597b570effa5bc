#pragma once

#include "shell/bases/BaseOverlay.h"

/// Hands a message, with diagnostics, to the device's mail app.
class FeedbackOverlay : public BaseOverlay<FeedbackOverlay> {
public:
    void OnClickSend();

private:
    InputField m_txtMessage{this, "m_txtMessage"};
    Button sendButton{this, "sendButton", &FeedbackOverlay::OnClickSend};
    Button closeButton{this, "closeButton", &FeedbackOverlay::Close};
};
