#pragma once

#include "backend/models/LevelUpModels.h"
#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(meta): the rest of the class.
class MysteryGiftUnlockPopupOverlay : public BaseGameBundleOverlay<MysteryGiftUnlockPopupOverlay> {
public:
    using BaseGameBundleOverlay::Open;
    void Open(const AWSResponseModels::MysteryGiftDataModel& /*data*/) {}
};
