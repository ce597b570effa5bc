#pragma once

#include "engine/Component.h"

/// The grid of win boxes, which it lines up with the paylines.
class SlotsBoxAdjuster : public Component {
public:
    void Init() { GetNode().SetLocalPosition({0, m_modifier}); }

private:
    float m_modifier = Field("m_modifier");
};
