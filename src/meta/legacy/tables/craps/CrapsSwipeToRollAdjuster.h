#pragma once

#include "engine/Component.h"

/// Moves the swipe hint in on screens wider than a tablet's.
class CrapsSwipeToRollAdjuster : public Component {
    void OnStart() override;
};
