#pragma once

#include "slots/engine/SlotsGameController.h"
#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(slots-view): the rest of the class.
class AdditionalSpinOverlay : public BaseGameBundleOverlay<AdditionalSpinOverlay> {
public:
    void Open() override { SlotsGameController::Instance()->ApplyBonusWin(1, 0); }
};
