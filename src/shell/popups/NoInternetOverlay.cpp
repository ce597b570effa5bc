/*
 * Fills in general texts where the caller gave none, and on the button press restores normal time,
 * loads the main scene if asked, closes and calls back.
 */
#include "shell/popups/NoInternetOverlay.h"

#include "engine/world/Scenes.h"

void NoInternetOverlay::Open(const std::string& title, const std::string& message, const std::string& action,
                             Action callback, bool shouldReload) {
    m_txtTitle.SetText(title.empty() ? "NETWORK ERROR" : title);
    m_txtMessage.SetText(message.empty() ? "Connection unavailable. Please check your network settings and try again."
                                         : message);
    // A caption from the caller wins. Otherwise the button names what it does: with `shouldReload`
    // false it reads "RETRY".
    m_txtAction.SetText(!action.empty() ? action : shouldReload ? "RELOAD" : "RETRY");
    m_callback = std::move(callback);
    m_shouldReload = shouldReload;
    BaseOverlay::Open();
}

void NoInternetOverlay::OnClickOkay() {
    Time::SetScale(1);
    // Taken out of the member first, so that a callback which opens this overlay again can store a
    // new one.
    const Action callback = Take(m_callback);
    // The load waits for the end of the frame, so the callback still runs in this scene.
    if (std::exchange(m_shouldReload, false)) Scenes::Load("Casino");
    Close();
    Call(callback);
}
