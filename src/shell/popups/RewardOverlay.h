#pragma once

#include "prizes/PrizeDataModel.h"
#include "shell/bases/BaseOverlay.h"

// TODO(prizes): the rest of the class.
class RewardOverlay : public BaseOverlay<RewardOverlay> {
public:
    using BaseOverlay::Open;
    void Open(const PrizeDataModel& /*_reward*/, const std::string& /*_claimText*/, const std::string& /*_rewardText*/,
              Action /*_onOkay*/ = {}) {}
};
