#pragma once

#include "shell/bases/BaseOverlay.h"

/// A plain looping loading screen, kept as a spare.
class GenericLoadingOverlay : public BaseOverlay<GenericLoadingOverlay> {
public:
    void Open() override {
        BaseOverlay::Open();
        animator.Play("LoadingLoop");
    }

    /// Closes more slowly than `Close` does.
    void FadeOutSlowly() { StartFadeOut(0.5f); }

private:
    void FadeIn() override { StartFadeIn(0); }

    Image logo{this, "logo"};
    Animator animator{this, "animator"};
};
