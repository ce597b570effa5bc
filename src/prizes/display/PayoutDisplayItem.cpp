#include "prizes/display/PayoutDisplayItem.h"

#include "core/Format.h"

void PayoutDisplayItem::Init(const PrizeDataModel& prize, bool firstPercentageIndex) {
    prizes->InitTopPrize(prize, true);
    if (prize.numWinners >= 1)
        amount.SetText(Format("x{0}", prize.numWinners));
    else if (prize.percent >= 1)
        amount.SetText(Format("{0} {1}%", firstPercentageIndex ? "TOP" : "NEXT", prize.percent));
    else
        amount.SetText("");
}
