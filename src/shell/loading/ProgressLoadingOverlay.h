/*
 * Appears at full alpha at once and leaves it to its callers to move the bar and change the
 * caption together.
 */
#pragma once

#include "shell/bases/BaseOverlay.h"

/// The captioned bar over the loading screen at start-up.
class ProgressLoadingOverlay : public BaseOverlay<ProgressLoadingOverlay> {
public:
    void SetProgress(float p_progress, const std::string& p_text);

private:
    void FadeIn() override { CanvasGroup().SetAlpha(1); }
    bool OpensWhileClosing() const override { return true; }

    Image m_progressBar{this, "m_progressBar"};
    Label m_progressText{this, "m_progressText"};
    // The bar's width at progress 1.
    float m_maxSize = Field("m_maxSize");
};
