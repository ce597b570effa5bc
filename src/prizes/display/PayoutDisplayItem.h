#pragma once

#include "prizes/display/PrizingDisplay.h"

/// A row of a prize table: the prize, and who gets it.
class PayoutDisplayItem : public Component {
public:
    void Init(const PrizeDataModel& prize, bool firstPercentageIndex);

private:
    Weak<PrizingDisplay> prizes = Field("prizes");
    Label amount{this, "amount"};
};
