#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"
#include "slots/engine/SlotsGameController.h"

// TODO(slots-view): the rest of the class.
class AdditionalSpinOverlay : public BaseGameBundleOverlay<AdditionalSpinOverlay> {
public:
    void Open() override { SlotsGameController::Instance()->ApplyBonusWin(1, 0); }
};
