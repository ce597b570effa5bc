#pragma once

#include "slots/view/lines/Fader.h"

/// Dims the reels, so that the winning cells and lines stand out.
class SlotsBlackout : public Fader {
public:
    void Open() { Fade(0, m_alpha, fadeSeconds); }
    void Close() { Fade(m_alpha, 0, fadeSeconds); }

private:
    static constexpr float fadeSeconds = 0.5f;

    float m_alpha = Field("m_alpha");
};
