#pragma once

#include "engine/Component.h"
#include "prizes/PrizeDataModel.h"

class PayoutDisplayItem;

/// What each placing wins, for the back of a card.
class PayoutPrizingDisplay : public Component {
public:
    /// Cash amounts are always shown.
    void InitPayouts(const std::vector<PrizeDataModel>& prizesToDisplay, bool showCashAmount = true);

    /// How many of the list's first rows are looked at.
    int limit = Field("limit");

private:
    const Template payoutItemPrefab = Field("payoutItemPrefab");
    Node payoutItemParent{this, "payoutItemParent"};
    std::vector<Weak<PayoutDisplayItem>> currentPayouts;
};
