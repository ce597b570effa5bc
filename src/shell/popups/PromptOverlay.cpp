#include "shell/popups/PromptOverlay.h"

#include "shell/audio/AudioManager.h"
#include "shell/popups/PopupText.h"

void PromptOverlay::Open(const std::string& p_strTitle, const std::string& p_strMessage, Action p_callback,
                         float p_closeDelay) {
    m_txtTitle.SetText(PopupText("PromptOverlay_TITLE/", p_strTitle));
    m_txtMessage.SetText(PopupText("PromptOverlay_MSG/", p_strMessage, paramsManager));
    m_callback = std::move(p_callback);
    BaseOverlay::Open();

    CancelInvoke("OnClickOkay");
    if (p_closeDelay != 0) Invoke("OnClickOkay", p_closeDelay, [this] { OnClickOkay(); });
}

void PromptOverlay::UpdateMessageParams(std::string p_param, std::string p_param2) {
    paramsManager = {{"PARAM", std::move(p_param)}, {"PARAM2", std::move(p_param2)}};
}

void PromptOverlay::OnClickOkay() {
    AudioManager::PlayDefaultTapSound();
    CancelInvoke("OnClickOkay");
    // Closed first, so that the callback may open the prompt again.
    const Action callback = Take(m_callback);
    Close();
    Call(callback);
}
