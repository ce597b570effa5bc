#pragma once

#include "engine/Component.h"

/// Paints the cabinet in the loaded machine's colours.
class SlotsBGAdjuster : public Component {
public:
    void Init();
};
