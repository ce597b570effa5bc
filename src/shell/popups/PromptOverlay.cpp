#include "shell/popups/PromptOverlay.h"

#include "shell/audio/AudioManager.h"
#include "shell/popups/PopupText.h"

void PromptOverlay::Open(const std::string& p_strTitle, const std::string& p_strMessage, Action p_callback,
                         float p_closeDelay) {
    // Translated now, with the parameters given for this message.
    Message message{PopupText("PromptOverlay_TITLE/", p_strTitle),
                    PopupText("PromptOverlay_MSG/", p_strMessage, paramsManager), std::move(p_callback), p_closeDelay};
    // One that is answered and on its way out is no longer read.
    if (!IsActive() || IsClosing()) return Show(std::move(message));
    // The same words again, as when several refusals say the same, are read once and answer for each.
    const auto same = [&message](const std::string& title, const std::string& text) {
        return title == message.title && text == message.message;
    };
    Action* repeated = same(m_shownTitle, m_shownMessage) ? &m_callback : nullptr;
    for (Message& waiting : m_waiting)
        if (!repeated && same(waiting.title, waiting.message)) repeated = &waiting.callback;
    if (!repeated) return m_waiting.push_back(std::move(message));
    *repeated = [first = std::move(*repeated), then = std::move(message.callback)] {
        Call(first);
        Call(then);
    };
}

void PromptOverlay::Show(Message p_message) {
    m_txtTitle.SetText(p_message.title);
    m_txtMessage.SetText(p_message.message);
    m_shownTitle = std::move(p_message.title);
    m_shownMessage = std::move(p_message.message);
    m_callback = std::move(p_message.callback);
    BaseOverlay::Open();

    CancelInvoke("OnClickOkay");
    if (p_message.closeDelay != 0) Invoke("OnClickOkay", p_message.closeDelay, [this] { OnClickOkay(); });
}

void PromptOverlay::UpdateMessageParams(std::string p_param, std::string p_param2) {
    paramsManager = {{"PARAM", std::move(p_param)}, {"PARAM2", std::move(p_param2)}};
}

void PromptOverlay::OnClickOkay() {
    AudioManager::PlayDefaultTapSound();
    CancelInvoke("OnClickOkay");
    // Closed first, so that the callback may open the prompt again; the next message is shown afresh before it, so
    // that one which the callback opens waits behind it.
    const Action callback = Take(m_callback);
    Close();
    if (!m_waiting.empty()) {
        Message next = std::move(m_waiting.front());
        m_waiting.pop_front();
        Show(std::move(next));
    }
    Call(callback);
}
