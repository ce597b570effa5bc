#include "prizes/display/PayoutPrizingDisplay.h"

#include "prizes/display/KeptRows.h"
#include "prizes/display/PayoutDisplayItem.h"

void PayoutPrizingDisplay::InitPayouts(const std::vector<PrizeDataModel>& prizesToDisplay, bool /*showCashAmount*/) {
    size_t shown = 0;
    bool followsPercentage = false;
    for (int position = 0; position < limit && position < std::ssize(prizesToDisplay); ++position) {
        const PrizeDataModel& prize = prizesToDisplay[position];
        if (!prize.HasPrize()) continue;
        if (shown == currentPayouts.size())
            currentPayouts.push_back(payoutItemPrefab.Instantiate<PayoutDisplayItem>(payoutItemParent));
        currentPayouts[shown++]->Init(prize, prize.percent > 0 && !followsPercentage);
        followsPercentage = prize.percent > 0;
    }
    TrimRows(currentPayouts, shown);
}
