/*
 * Runs one dialog in two shapes, a choice between two buttons or a line to type in, on the same
 * set of widgets. Both openers go through `Show`, which forgets the callbacks of the previous use,
 * and then store their own. A button that answers takes its callbacks out first, closes the
 * dialog, and calls them last.
 */
#include "shell/popups/PromptQuestionOverlay.h"

#include "shell/audio/AudioManager.h"

void PromptQuestionOverlay::Open(const std::string& p_strTitle, const std::string& p_strMessage,
                                 const std::string& p_strOkay, const std::string& p_strClose, Action p_okayCallback,
                                 Action p_closeCallback, bool p_overrideOkayColor, bool p_overrideCloseColor,
                                 bool p_allowCancel) {
    Show(p_strTitle, p_strMessage, false, p_allowCancel);
    m_txtOkay.SetText(p_strOkay);
    m_txtClose.SetText(p_strClose);
    m_btnOkay.Set("highlighted", p_overrideOkayColor);
    m_btnClose.Set("highlighted", p_overrideCloseColor);
    // Stored after `Show`, which would otherwise wipe them.
    okayCallback = std::move(p_okayCallback);
    closeCallback = std::move(p_closeCallback);
}

void PromptQuestionOverlay::OpenInput(const std::string& p_strTitle, const std::string& p_strMessage,
                                      const std::string& p_strPlaceholder, const std::string& p_strEnter,
                                      EnterCallback p_enterCallback, InputCheck p_validInputCheck,
                                      bool p_overrideEnterColor, bool p_allowCancel) {
    Show(p_strTitle, p_strMessage, true, p_allowCancel);
    m_fldInput.SetPlaceholder(p_strPlaceholder);
    m_fldInput.Focus();
    // The second button enters the text here, because `Show` hides the okay button when there is a
    // line to type in.
    m_txtClose.SetText(p_strEnter);
    m_btnClose.Set("highlighted", p_overrideEnterColor);
    enterCallback = std::move(p_enterCallback);
    validInputCheck = std::move(p_validInputCheck);
}

void PromptQuestionOverlay::Show(const std::string& title, const std::string& message, bool withInput,
                                 bool allowCancel) {
    // A question opened over another replaces it, and the callbacks of the replaced one never run.
    ForgetCallbacks();
    m_txtTitle.SetText(title);
    m_txtMessage.SetText(message);
    m_fldInput.SetText("");
    m_fldInput.SetActive(withInput);
    m_btnOkay.SetActive(!withInput);
    m_btnCancel.SetActive(allowCancel);
    BaseOverlay::Open();
}

void PromptQuestionOverlay::OnClickOkay() {
    AudioManager::PlayDefaultTapSound();
    // Copied because `HandleClosing` empties the member, and called last so that the callback may
    // open this dialog again without its new callbacks being wiped.
    const Action callback = okayCallback;
    HandleClosing();
    Call(callback);
}

void PromptQuestionOverlay::OnClickClose() {
    AudioManager::PlayDefaultTapSound();
    const std::string text = m_fldInput.Text();
    // A refused text leaves the dialog open with its callbacks in place, so the player can correct
    // it. Without a check any text passes, even an empty one.
    if (validInputCheck && !validInputCheck(text)) return;

    const Action close = closeCallback;
    const EnterCallback enter = enterCallback;
    HandleClosing();
    // At most one of the two is set: `Open` stores only the close callback, `OpenInput` only the
    // enter callback.
    Call(close);
    Call(enter, text);
}

void PromptQuestionOverlay::OnClickCancel() {
    AudioManager::PlayDefaultTapSound();
    HandleClosing();
}

void PromptQuestionOverlay::HandleClosing() {
    ForgetCallbacks();
    Close();
}

void PromptQuestionOverlay::ForgetCallbacks() {
    okayCallback = closeCallback = nullptr;
    enterCallback = nullptr;
    validInputCheck = nullptr;
}
