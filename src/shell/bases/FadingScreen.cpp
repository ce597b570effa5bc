/*
 * Shows and hides a screen by stepping its alpha once a frame. `FadeIn` and `FadeOut` stop all
 * running routines first, so the two never fight over the alpha, and a finished fade-out ends in
 * `OnClose`.
 */
#include "shell/bases/FadingScreen.h"

void FadingScreen::Open() {
    // Hiding it makes the next test pass, so the screen opens afresh.
    if (IsClosing() && OpensWhileClosing()) SetActive(false);
    if (IsActive()) return;
    ScreenBase::Open();
    FadeIn();
}

void FadingScreen::Close() {
    // Starting the fade-out again would bring the screen back, so a tap on every frame could keep it forever.
    if (IsActive() && !IsClosing()) FadeOut();
}

void FadingScreen::CloseWithDelay(float p_delay) {
    m_coroutine = StartRoutine(CloseAfter(p_delay));
}

void FadingScreen::CancelClose() {
    m_coroutine.Stop();
}

void FadingScreen::FadeIn() {
    StopAllRoutines();
    StartFadeIn(fadeInSeconds);
}

void FadingScreen::FadeOut() {
    StopAllRoutines();
    StartFadeOut(fadeOutSeconds);
}

void FadingScreen::StartFadeIn(float duration) {
    StartRoutine(FadeInRoutine(duration));
}

void FadingScreen::StartFadeOut(float duration) {
    // Kept in both handles: one lets `CancelClose` stop the fade, the other tells `IsClosing`.
    m_coroutine = m_fadeOut = StartRoutine(FadeOutRoutine(duration));
}

Routine FadingScreen::FadeInRoutine(float duration) {
    // Steps of 0.1 seconds over 0.5 add 0.2 a frame. A duration of 0 adds 1, so the screen is full
    // after one frame.
    for (float alpha = 0; alpha < 1; alpha += duration > 0 ? FadeStep() / duration : 1) {
        CanvasGroup().SetAlpha(alpha);
        co_await NextFrame();
    }
    CanvasGroup().SetAlpha(1);
}

Routine FadingScreen::FadeOutRoutine(float duration) {
    for (float alpha = 1; alpha > 0; alpha -= FadeStep() / duration) {
        CanvasGroup().SetAlpha(alpha);
        co_await NextFrame();
    }
    CanvasGroup().SetAlpha(0);
    OnClose();
}

Routine FadingScreen::CloseAfter(float delay) {
    co_await Seconds(delay);
    Close();
}
