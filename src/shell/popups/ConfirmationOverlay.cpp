/*
 * Fills in a question, keeps a callback for each answer and runs the chosen one after closing.
 */
#include "shell/popups/ConfirmationOverlay.h"

#include "shell/popups/PopupText.h"

void ConfirmationOverlay::Open(const std::string& p_title, const std::string& p_message, Action p_positiveCallback,
                               Action p_negativeCallback) {
    m_txtTitle.SetText(PopupText("ConfirmationOverlay_TITLE/", p_title));
    m_txtMessage.SetText(PopupText("ConfirmationOverlay_MSG/", p_message));
    m_positiveCallback = std::move(p_positiveCallback);
    m_negativeCallback = std::move(p_negativeCallback);
    // Replaces captions that `SetButtonText` may have left from an earlier question.
    SetButtonText("Yes", "No");
    BaseOverlay::Open();
}

void ConfirmationOverlay::SetButtonText(const std::string& p_strBtnYes, const std::string& p_strBtnNo) {
    m_txtBtnYes.SetText(p_strBtnYes);
    m_txtBtnNo.SetText(p_strBtnNo);
}

void ConfirmationOverlay::Answer(Action callback) {
    // Cleared before the call, so that a callback which opens this overlay again can store new
    // callbacks that nothing here wipes out.
    m_positiveCallback = m_negativeCallback = nullptr;
    Close();
    Call(callback);
}
