#pragma once

#include "engine/Component.h"

/// Something that is either clear or shown, and fades between the two.
class Fader : public Component {
protected:
    /// Always from the other end, not from wherever an interrupted fade had got to.
    void Fade(float from, float to, float seconds);
};
