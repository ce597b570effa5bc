/*
 * Shows the items built by PrizeForms as a row of child objects. The Init methods choose the form
 * and the cash pattern and pass the result to DisplayPrizes, which refills the children kept from
 * the last call, destroys the surplus and creates what is lacking.
 */
#include "prizes/display/PrizingDisplay.h"

#include "core/Format.h"
#include "prizes/display/KeptRows.h"

void PrizingDisplay::InitTopPrize(const Prizes& prizes, bool showCashAmount) {
    currentlyDisplayedPrizeData = PrizeExtensions::AsOne(prizes);
    DisplayPrizes(PrizeForms::TopPrize(prizes, CashFormat(showCashAmount)));
}

void PrizingDisplay::InitPrizeReward(const Prizes& prizes, bool showCashAmount) {
    currentlyDisplayedPrizeData = PrizeExtensions::AsOne(prizes);
    DisplayPrizes(PrizeForms::Reward(prizes, CashFormat(showCashAmount)));
}

void PrizingDisplay::InitPrizeList(const Prizes& prizes, bool showCashAmount) {
    currentlyDisplayedPrizeData = PrizeExtensions::AsOne(prizes);
    DisplayPrizes(PrizeForms::List(prizes, CashFormat(showCashAmount)));
}

void PrizingDisplay::InitPrizePool(const Prizes& prizes, std::string_view currencyOverride) {
    DisplayPrizes(PrizeForms::Pool(prizes, CashFormat(true), currencyOverride));
}

void PrizingDisplay::DisplayPrizes(PrizeForms::Items prizesToDisplay) {
    const int fontSize = GetNode().Get<int>("fontSize");
    const bool spacingWithPluses = GetNode().Get<bool>("spacingWithPluses");
    const size_t count = prizesToDisplay.size();
    TrimRows(currentPrizes, count);
    // There is one plus fewer than there are items. The test for zero matters because count is
    // unsigned: 0 - 1 would wrap to a huge number and leave the old pluses standing.
    TrimRows(currentPluses, count > 0 ? count - 1 : 0);

    for (size_t position = 0; position < count; ++position) {
        if (position == currentPrizes.size()) {
            // A plus is made just before its item, under the same parent. Growing from 2 items to
            // 4 makes plus, item, plus, item, while the first two keep what they have.
            if (position > 0 && spacingWithPluses)
                currentPluses.emplace_back(MakeItem())->Init({"plus" + ToText(position), {}, "+", fontSize, true});
            currentPrizes.push_back(MakeItem());
        }
        prizesToDisplay[position].textSize = fontSize;
        currentPrizes[position]->Init(prizesToDisplay[position]);
    }
}

std::string_view PrizingDisplay::CashFormat(bool showCashAmount) const {
    if (!showCashAmount) return {};
    // The view may point into cur1FormatOverride, so it must be used before that string changes.
    return cur1FormatOverride.empty() ? std::string_view("${0:0.##}") : cur1FormatOverride;
}

Weak<PrizingDisplayItem> PrizingDisplay::MakeItem() const {
    return prizingItemPrefab.Instantiate<PrizingDisplayItem>(prizingItemParent);
}
