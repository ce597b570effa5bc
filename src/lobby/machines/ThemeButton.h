#pragma once

#include "engine/Widgets.h"
#include "slots/engine/Theme.h"

/// The button of one slot machine: whether it can be played, and how far its download is.
class ThemeButton : public Component {
public:
    void SetTheme(Theme theme);

    // Each of these also takes both locks off.
    void DisplayNormalButton() { Display(State::Ready); }
    void DisplayDownloadable() { Display(State::Downloadable); }
    void DisplayNextUpdate() { Display(State::NextUpdate); }
    void DisplayComingSoon() { Display(State::ComingSoon); }

    bool Lock() const { return GetNode().Get<bool>("levelLocked"); }
    void SetLevelLocked(bool p_bool) { GetNode().Set("levelLocked", p_bool); }
    void SetReqLevel(const std::string& p_text) { m_reqLevel.SetText(p_text); }

    bool DLLock() const { return m_DLlockImage.ActiveSelf(); }
    /// Locking takes the download badge away for good.
    void SetDLLock(bool p_bool);
    void SetInteractable(bool p_value) { GetNode().SetInteractable(p_value); }
    /// From 0 to 1.
    void ProgressBar(float progress);

    void PlayLockAnim() { m_animController.SetTrigger("ShowLock"); }
    void PlayUnlockAnim();

    int Chapter = 0;

private:
    enum class State { Ready, Downloadable, NextUpdate, ComingSoon };

    void Display(State state);

    Animator m_animController{this, "m_animController"};
    Image m_icon{this, "m_icon"};
    Label m_reqLevel{this, "m_reqLevel"};
    Node nextUpdateTag{this, "nextUpdateTag"};
    Node comingSoonTag{this, "comingSoonTag"};
    Node m_dlImage{this, "m_dlImage"};
    Node m_DLlockImage{this, "m_DLlockImage"};
    Image m_DLlockProgress{this, "m_DLlockProgress"};
    Label m_progressText{this, "m_DLlockProgress"};
};
