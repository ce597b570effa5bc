#pragma once

#include "engine/Component.h"
#include "prizes/PrizeDataModel.h"

// TODO(prizes): the rest of the class.
class PrizingDisplay : public Component {
public:
    void InitPrizeReward(const PrizeDataModel& /*prize*/, bool /*showCashAmount*/) {}
};
