#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(slots-view): the rest of the class.
class CumulativeOverlay : public BaseGameBundleOverlay<CumulativeOverlay> {
public:
    void SetTargetProgress(int /*targetProgress*/) {}
    void SetProgress(int /*p_value*/) {}
    void SetReward(int64_t /*p_value*/) {}
    void AddReward(int64_t /*p_incrementValue*/) {}
    void AddProgress(int /*p_incrementValue*/) {}
    Vector2 GetHeadPosition() const { return {}; }
};
