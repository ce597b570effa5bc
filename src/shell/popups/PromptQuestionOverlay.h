#pragma once

#include "shell/bases/BaseOverlay.h"

/// A question with two buttons, or with a line to type in. Its texts are shown as they are given.
class PromptQuestionOverlay : public BaseOverlay<PromptQuestionOverlay> {
public:
    using EnterCallback = std::function<void(const std::string& text)>;
    using InputCheck = std::function<bool(const std::string& text)>;

    void Open(const std::string& p_strTitle, const std::string& p_strMessage, const std::string& p_strOkay,
              const std::string& p_strClose, Action p_okayCallback, Action p_closeCallback = {},
              bool p_overrideOkayColor = false, bool p_overrideCloseColor = false, bool p_allowCancel = false);
    void OpenInput(const std::string& p_strTitle, const std::string& p_strMessage, const std::string& p_strPlaceholder,
                   const std::string& p_strEnter, EnterCallback p_enterCallback, InputCheck p_validInputCheck = {},
                   bool p_overrideEnterColor = false, bool p_allowCancel = false);

    void OnClickOkay();
    /// The second button, which enters the text when there is a line to type in.
    void OnClickClose();
    void OnClickCancel();
    /// Closes without calling anything.
    void HandleClosing();

private:
    bool OpensWhileClosing() const override { return true; }
    void Show(const std::string& title, const std::string& message, bool withInput, bool allowCancel);
    void ForgetCallbacks();

    Label m_txtTitle{this, "m_txtTitle"};
    Label m_txtMessage{this, "m_txtMessage"};
    InputField m_fldInput{this, "m_fldInput"};
    Label m_txtOkay{this, "m_btnOkay"};
    Label m_txtClose{this, "m_btnClose"};
    Button m_btnOkay{this, "m_btnOkay", &PromptQuestionOverlay::OnClickOkay};
    Button m_btnClose{this, "m_btnClose", &PromptQuestionOverlay::OnClickClose};
    Button m_btnCancel{this, "m_btnCancel", &PromptQuestionOverlay::OnClickCancel};

    Action okayCallback;
    Action closeCallback;
    EnterCallback enterCallback;
    InputCheck validInputCheck;
};
