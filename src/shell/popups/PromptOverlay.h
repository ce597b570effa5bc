#pragma once

#include "engine/Localization.h"
#include "shell/bases/BaseOverlay.h"

#include <deque>

/// A message with one button.
class PromptOverlay : public BaseOverlay<PromptOverlay> {
public:
    /// With a `p_closeDelay` it confirms itself after that many seconds. While another message shows, this one waits
    /// until that one is answered, so that each is read and each callback runs after its own answer; the same words
    /// again are read once, and that answer runs both callbacks.
    void Open(const std::string& p_strTitle, const std::string& p_strMessage, Action p_callback = {},
              float p_closeDelay = 0);
    /// The values of "{[PARAM]}" and "{[PARAM2]}" in the message of the next `Open`.
    void UpdateMessageParams(std::string p_param, std::string p_param2 = {});
    void OnClickOkay();

private:
    struct Message {
        std::string title;
        std::string message;
        Action callback;
        float closeDelay;
    };

    bool OpensWhileClosing() const override { return true; }
    void Show(Message p_message);

    Label m_txtTitle{this, "m_txtTitle"};
    Label m_txtMessage{this, "m_txtMessage"};
    Button okayButton{this, "okayButton", &PromptOverlay::OnClickOkay};
    Localization::Parameters paramsManager;
    Action m_callback;
    std::string m_shownTitle;
    std::string m_shownMessage;
    std::deque<Message> m_waiting;
};
