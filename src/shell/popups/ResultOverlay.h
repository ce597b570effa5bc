#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(prizes): the rest of the class.
class ResultOverlay : public BaseGameBundleOverlay<ResultOverlay> {
public:
    using BaseGameBundleOverlay::Open;
    void Open(const std::string& /*p_title*/, const std::string& /*p_message*/, float /*p_speed*/,
              bool /*p_double*/ = false, Action /*p_ondouble*/ = {}) {}
};
