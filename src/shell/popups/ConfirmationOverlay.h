/*
 * Asks a question and sends both buttons through one shared step, which closes the overlay and
 * runs the matching callback.
 */
#pragma once

#include "shell/bases/BaseOverlay.h"

/// A question with the answers yes and no.
class ConfirmationOverlay : public BaseOverlay<ConfirmationOverlay> {
public:
    void Open(const std::string& p_title, const std::string& p_message, Action p_positiveCallback,
              Action p_negativeCallback = {});
    /// Call it after `Open`, which writes "Yes" and "No".
    void SetButtonText(const std::string& p_strBtnYes, const std::string& p_strBtnNo);
    void OnClickYes() { Answer(m_positiveCallback); }
    void OnClickNo() { Answer(m_negativeCallback); }

private:
    // `Answer` closes before it calls back, so a callback that asks the next question may open
    // this while it is still closing.
    bool OpensWhileClosing() const override { return true; }
    // Takes its callback by value, because it empties both members before it runs the one it was
    // given.
    void Answer(Action callback);

    Label m_txtTitle{this, "m_txtTitle"};
    Label m_txtMessage{this, "m_txtMessage"};
    // Bound to the same name as the button below, since this is the button's caption.
    Label m_txtBtnYes{this, "yesButton"};
    Label m_txtBtnNo{this, "noButton"};
    Button yesButton{this, "yesButton", &ConfirmationOverlay::OnClickYes};
    Button noButton{this, "noButton", &ConfirmationOverlay::OnClickNo};
    Action m_positiveCallback;
    Action m_negativeCallback;
};
