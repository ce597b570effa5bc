#pragma once

#include "engine/Widgets.h"

/// A strip of tiles that drifts without end: tiles that have left at one side come back at the other.
class PromotionalScroll : public Component {
private:
    void OnUpdate() override;
    /// Whenever the strip has moved; the position is its local x.
    void OnValueChanged(float p_newPos);

    Node Content{this, "Content"};
    /// The width of one tile.
    float PerSize = Field("PerSize");
    /// Units a second, to the right.
    float Speed = Field("Speed");
    // The strip wraps when its local x reaches one of these.
    float MinPos = Field("MinPos");
    float MaxPos = Field("MaxPos");
};
