/*
 * Switches one machine button between its looks. Display sets the tags, download badge and
 * tappability for a state and clears both locks, so a caller that wants a lock sets it afterwards.
 */
#include "lobby/machines/ThemeButton.h"

#include "core/Format.h"
#include "shell/audio/AudioManager.h"

void ThemeButton::SetTheme(Theme theme) {
    Chapter = theme.Chapter();
    m_icon.SetSprite(theme.ToThemeSprite());
    GetNode().Set("caption", theme.DisplayName());
}

void ThemeButton::Display(State state) {
    nextUpdateTag.SetActive(state == State::NextUpdate);
    comingSoonTag.SetActive(state == State::ComingSoon);
    m_dlImage.SetActive(state == State::Downloadable);
    SetDLLock(false);
    SetLevelLocked(false);
    SetInteractable(state == State::Ready || state == State::Downloadable);
}

void ThemeButton::SetDLLock(bool p_bool) {
    m_DLlockImage.SetActive(p_bool);
    // Only locking touches the badge, so Display can clear the lock without hiding the badge it
    // has just turned on.
    if (p_bool) m_dlImage.SetActive(false);
}

void ThemeButton::ProgressBar(float progress) {
    m_DLlockProgress.SetFill(progress);
    m_progressText.SetText(ToText(progress, "P0"));
}

void ThemeButton::PlayUnlockAnim() {
    AudioManager::Instance()->PlaySound("taplockedtheme3");
    m_animController.SetTrigger("Unlock");
    m_dlImage.SetActive(false);
    SetDLLock(false);
    SetLevelLocked(false);
}
