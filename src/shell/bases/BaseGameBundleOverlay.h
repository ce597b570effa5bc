#pragma once

#include "engine/world/Time.h"
#include "shell/bases/FadingScreen.h"

/// Fades in game time, so it freezes with the game.
template <class T>
class BaseGameBundleOverlay : public SingletonScreen<T, FadingScreen> {
    float FadeStep() const final { return Time::Delta(); }
};
