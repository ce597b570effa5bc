#pragma once

#include "slots/engine/reels/SlotsWheel.h"

/// The set of reels, which it lines up with the paylines.
class WheelAdjuster : public Component {
public:
    void InitWheel(ThemeType mechanic) {
        GetNode().SetLocalPosition({0, GetModifier()});
        for (const Node& child : GetNode().Children())
            if (const auto wheel = child.GetComponent<SlotsWheel>()) wheel->Init(mechanic);
    }
    float GetModifier() const { return m_modifier; }

private:
    float m_modifier = Field("m_modifier");
};
