#pragma once

#include "shell/bases/BaseOverlay.h"

/// For a flow that cannot go on: its one button restarts the main scene, or retries.
class NoInternetOverlay : public BaseOverlay<NoInternetOverlay> {
public:
    void Open() override { Open(""); }
    /// An empty text gives the general one.
    void Open(const std::string& title, const std::string& message = {}, const std::string& action = {},
              Action callback = {}, bool shouldReload = true);
    void OnClickOkay();

private:
    bool OpensWhileClosing() const override { return true; }
    void FadeIn() override { CanvasGroup().SetAlpha(1); }

    Label m_txtTitle{this, "m_txtTitle"};
    Label m_txtMessage{this, "m_txtMessage"};
    Label m_txtAction{this, "okayButton"};
    Button okayButton{this, "okayButton", &NoInternetOverlay::OnClickOkay};
    Action m_callback;
    bool m_shouldReload = true;
};
