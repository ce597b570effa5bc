#pragma once

#include "shell/bases/BaseOverlay.h"
#include "slots/engine/SlotsGameController.h"

// TODO(profile): the rest of the class.
class RateOverlay : public BaseOverlay<RateOverlay> {
public:
    static inline bool shouldOpen = false;
    void Open() override { SlotsGameController::HoldIfLoaded(false); }
};
