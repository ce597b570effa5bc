#pragma once

#include "engine/Component.h"
#include "engine/widgets/Animator.h"

/// The daily wheel's pointer, which ticks against the pegs between its segments.
class FreeSpinFlipper : public Component {
public:
    static constexpr float segmentDegrees = 30;

private:
    void OnUpdate() override;

    Node wheel{this, "wheel"};
    Animator motion{this, "motion"};
    /// The pegs that have gone by, counted from the wheel's rest.
    long m_prevCollision = 0;
};
