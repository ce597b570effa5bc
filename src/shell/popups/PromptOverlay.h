#pragma once

#include "engine/Localization.h"
#include "shell/bases/BaseOverlay.h"

/// A message with one button.
class PromptOverlay : public BaseOverlay<PromptOverlay> {
public:
    /// With a `p_closeDelay` it confirms itself after that many seconds.
    void Open(const std::string& p_strTitle, const std::string& p_strMessage, Action p_callback = {},
              float p_closeDelay = 0);
    /// The values of "{[PARAM]}" and "{[PARAM2]}" in the message of the next `Open`.
    void UpdateMessageParams(std::string p_param, std::string p_param2 = {});
    void OnClickOkay();

private:
    bool OpensWhileClosing() const override { return true; }

    Label m_txtTitle{this, "m_txtTitle"};
    Label m_txtMessage{this, "m_txtMessage"};
    Button okayButton{this, "okayButton", &PromptOverlay::OnClickOkay};
    Localization::Parameters paramsManager;
    Action m_callback;
};
