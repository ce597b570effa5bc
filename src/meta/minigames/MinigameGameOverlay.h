#pragma once

#include "backend/models/InstantWinModels.h"
#include "shell/bases/BaseOverlay.h"
#include "slots/engine/SlotsGameController.h"

// TODO(meta): the rest of the class.
class MinigameGameOverlay : public BaseOverlay<MinigameGameOverlay> {
public:
    using BaseOverlay::Open;
    void Open(const AWSResponseModels::MinigameInstantWinDataModel& /*p_data*/) {
        SlotsGameController::HoldIfLoaded(false);
    }
};
