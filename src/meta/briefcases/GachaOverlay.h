#pragma once

#include "backend/models/RewardModels.h"
#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(meta): the rest of the class.
class GachaOverlay : public BaseGameBundleOverlay<GachaOverlay> {
public:
    void OpenBriefcase(int /*metal*/, bool /*isGift*/, Action /*_onComplete*/) {}
    void OpenBriefcase(int /*metal*/, const AWSResponseModels::BriefcasePurchaseDataModel& /*briefcaseData*/,
                       Action _onComplete) {
        Call(_onComplete);
    }
};
