#pragma once

#include "shell/bases/ICanvasInteractable.h"
#include "shell/bases/ScreenBase.h"

/// A screen that fades in when opened, and fades out before it is destroyed.
/// Either fade first stops every routine of the screen, so start its routines after opening it.
class FadingScreen : public ScreenBase, public ICanvasInteractable {
public:
    /// Does nothing while the screen is shown, even if it is fading out; but see `OpensWhileClosing`.
    void Open() override;
    /// Does nothing while the screen is hidden or fading out.
    void Close() override;

    /// In game time.
    void CloseWithDelay(float p_delay);
    /// Stops a delayed close, or a fade-out where it is.
    void CancelClose();
    bool IsClosing() const { return static_cast<bool>(m_fadeOut); }

protected:
    static constexpr float fadeInSeconds = 0.5f;
    static constexpr float fadeOutSeconds = 0.25f;

    virtual void FadeIn();
    virtual void FadeOut();
    /// Destroys the screen, at the end of its fade-out.
    virtual void OnClose() { ScreenBase::Close(); }
    /// True for a screen that must work when opened during its own fade-out. It is then hidden and opened afresh,
    /// so its `Open` has to reset whatever the last use changed.
    virtual bool OpensWhileClosing() const { return false; }

    void StartFadeIn(float duration);
    void StartFadeOut(float duration);

    virtual float FadeStep() const = 0;

private:
    Routine FadeInRoutine(float duration);
    Routine FadeOutRoutine(float duration);
    Routine CloseAfter(float delay);

    RoutineHandle m_coroutine;
    RoutineHandle m_fadeOut;
};
