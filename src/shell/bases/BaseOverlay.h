#pragma once

#include "engine/world/Time.h"
#include "shell/bases/FadingScreen.h"

/// Fades in real time, so it opens and closes even while the game stands still.
template <class T>
class BaseOverlay : public SingletonScreen<T, FadingScreen> {
    float FadeStep() const final { return Time::UnscaledDelta(); }
};
