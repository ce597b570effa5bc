#pragma once

#include "bingo/data/BingoRoundModels.h"

/// What the player's own bingos in a round's record come to.
namespace BingoWinnings {

struct Total {
    PrizeDataModel prize;
    /// A moneyball's cash stays hidden until it is revealed.
    bool showCashAmount = true;
    /// The player's own bingos are left out, since the wallet would refuse them.
    bool pending = false;

    bool NeedsFulfillment() const;
};

/// On top of what the hot squares won, and only if the wallet would take the coins and diamonds of them all. Each
/// prize is also recorded for analytics.
Total Tally(const BingoItemDataModel& round, const BingoProgressDataModel& record, const PrizeDataModel& hotSquares);
/// Entries, coins, diamonds and tournament points, whole or not at all: else the player reads that they are pending.
/// Call it once a round.
void Credit(const BingoProgressDataModel& record, bool countsForTournament);

} // namespace BingoWinnings
