/*
 * Writes the caption and widens the bar from 5% of `m_maxSize` at progress 0 to all of it at 1.
 */
#include "shell/loading/ProgressLoadingOverlay.h"

void ProgressLoadingOverlay::SetProgress(float p_progress, const std::string& p_text) {
    constexpr float shortest = 0.05f;
    m_progressText.SetText(p_text);
    m_progressBar.SetWidth(m_maxSize * Lerp(shortest, 1.0f, p_progress));
}
