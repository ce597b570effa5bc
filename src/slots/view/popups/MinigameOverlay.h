#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

/// Announces the bonus game, and closes itself.
class MinigameOverlay : public BaseGameBundleOverlay<MinigameOverlay> {
    void OnCreate() override { animator.OnEvent("OnAnimationEnded", Guard(&MinigameOverlay::Close)); }

    Animator animator{this, "animator"};
};
