#pragma once

#include "prizes/display/PrizeForms.h"
#include "prizes/display/PrizingDisplayItem.h"

/// Shows a prize, wherever one is shown. `PrizeForms` says how the four forms differ.
class PrizingDisplay : public Component {
public:
    using Prizes = PrizeForms::Prizes;

    void InitTopPrize(const Prizes& prizes, bool showCashAmount);
    void InitPrizeReward(const Prizes& prizes, bool showCashAmount);
    void InitPrizeList(const Prizes& prizes, bool showCashAmount);
    void InitPrizePool(const Prizes& prizes, std::string_view currencyOverride);

    void InitTopPrize(const PrizeDataModel& prize, bool showCashAmount) { InitTopPrize(Prizes{prize}, showCashAmount); }
    void InitPrizeReward(const PrizeDataModel& prize, bool showCashAmount) {
        InitPrizeReward(Prizes{prize}, showCashAmount);
    }
    void InitPrizeList(const PrizeDataModel& prize, bool showCashAmount) {
        InitPrizeList(Prizes{prize}, showCashAmount);
    }
    void InitPrizePool(const PrizeDataModel& prize, std::string_view currencyOverride) {
        InitPrizePool(Prizes{prize}, currencyOverride);
    }

    /// Reuses the items of the last call by position.
    void DisplayPrizes(PrizeForms::Items prizesToDisplay);

    const std::vector<Weak<PrizingDisplayItem>>& CurrentPrizes() const { return currentPrizes; }
    int PrizeCount() const { return static_cast<int>(currentPrizes.size()); }

    /// The sum last shown. The pool form leaves it alone.
    std::optional<PrizeDataModel> currentlyDisplayedPrizeData;
    /// A `Format` pattern for the dollars.
    std::string cur1FormatOverride;

private:
    std::string_view CashFormat(bool showCashAmount) const;
    Weak<PrizingDisplayItem> MakeItem() const;

    const Template prizingItemPrefab = Field("prizingItemPrefab");
    Node prizingItemParent{this, "prizingItemParent"};
    std::vector<Weak<PrizingDisplayItem>> currentPrizes;
    std::vector<Weak<PrizingDisplayItem>> currentPluses;
};
