/*
 * Fills a payout table from the top, reusing the rows of the last call and destroying those left
 * over.
 */
#include "prizes/display/PayoutPrizingDisplay.h"

#include "prizes/display/KeptRows.h"
#include "prizes/display/PayoutDisplayItem.h"

void PayoutPrizingDisplay::InitPayouts(const std::vector<PrizeDataModel>& prizesToDisplay, bool /*showCashAmount*/) {
    size_t shown = 0;
    bool followsPercentage = false;
    // A table with one row that cannot be read shows none of its rows.
    const bool readable = PrizeExtensions::Readable(prizesToDisplay);
    for (int position = 0; readable && position < limit && position < std::ssize(prizesToDisplay); ++position) {
        const PrizeDataModel& prize = prizesToDisplay[position];
        if (!prize.HasPrize()) continue;
        if (shown == currentPayouts.size())
            currentPayouts.push_back(payoutItemPrefab.Instantiate<PayoutDisplayItem>(payoutItemParent));
        const bool byShare = prize.percent.Number() > 0;
        // Only the first of a run of percentage rows is marked as first: without winner counts,
        // shares of 10, 20 and 30 read TOP 10%, NEXT 20%, NEXT 30%. A shown row without a share
        // ends the run.
        currentPayouts[shown++]->Init(prize, byShare && !followsPercentage);
        followsPercentage = byShare;
    }
    TrimRows(currentPayouts, shown);
}
