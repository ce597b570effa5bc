#pragma once

#include "backend/models/FreeCoinsModels.h"
#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(meta): the rest of the class.
class FreeSpinOverlay : public BaseGameBundleOverlay<FreeSpinOverlay> {
public:
    void Init(const AWSResponseModels::DailyBonusDataModel& /*_spinData*/) {}
    void Open() override { OnClose(); }
};
