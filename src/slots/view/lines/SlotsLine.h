#pragma once

#include "engine/widgets/LineRenderer.h"
#include "slots/view/lines/Fader.h"

/// The drawing of one payline: a white core in a coloured glow.
class SlotsLine : public Fader {
public:
    /// Takes the shape of that line of the loaded machine, and starts out clear.
    void Init(int p_lineNumber);
    void Activate() { Fade(0, 1, fadeSeconds); }
    void Deactivate() { Fade(1, 0, fadeSeconds); }

private:
    static constexpr float fadeSeconds = 0.2f;

    LineRenderer m_line{this, "m_line"};
    LineRenderer m_lineGlow{this, "m_lineGlow"};
};
