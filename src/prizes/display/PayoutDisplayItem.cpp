#include "prizes/display/PayoutDisplayItem.h"

#include "core/Format.h"

void PayoutDisplayItem::Init(const PrizeDataModel& prize, bool firstPercentageIndex) {
    prizes->InitTopPrize(prize, true);
    // Its table is read whole before a row shows, so that neither count is spoilt here.
    const int winners = prize.numWinners.Number().value_or(0), percent = prize.percent.Number().value_or(0);
    if (winners >= 1)
        amount.SetText(Format("x{0}", winners));
    else if (percent >= 1)
        amount.SetText(Format("{0} {1}%", firstPercentageIndex ? "TOP" : "NEXT", percent));
    else
        amount.SetText("");
}
