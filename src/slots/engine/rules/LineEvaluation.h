#pragma once

#include "slots/engine/SlotsConstants.h"
#include "slots/engine/tables/PayoutTable.h"

struct LineCell {
    SlotSymbol symbol;
    int multiplier = 1;
};

/// The cells that a payline crosses, from the left.
using LineCells = std::array<LineCell, SlotsConstants::reelCount>;

struct LineOutcome {
    /// How many reels the winning run covers; 0 when the line does not win.
    int length = 0;
    /// In line bets.
    int64_t amount = 0;
    /// A wild stands in for another symbol, whether or not that pays.
    bool usesWild = false;
    /// Five of a jackpot symbol. The prize is then the reply's, not the pay table's.
    std::optional<SlotSymbol> jackpot;

    bool operator==(const LineOutcome&) const = default;
};

/// The longest run from the first reel decides, even where it pays nothing and a shorter one would.
LineOutcome EvaluateLine(const LineCells& cells, const PayoutTable& payouts);

/// Ten times the total bet or more.
bool IsBigWin(int64_t win, int lineCount, uint64_t lineBet);
