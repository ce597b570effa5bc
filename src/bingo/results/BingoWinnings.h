#pragma once

#include "bingo/data/BingoRoundModels.h"

/// What the player's own bingos in a round's record come to.
namespace BingoWinnings {

struct Total {
    PrizeDataModel prize;
    /// A moneyball's cash stays hidden until it is revealed.
    bool showCashAmount = true;

    bool NeedsFulfillment() const;
};

/// On top of what the hot squares won. Each prize is also recorded for analytics.
Total Tally(const BingoItemDataModel& round, const BingoProgressDataModel& record, const PrizeDataModel& hotSquares);
/// Entries, coins, diamonds and tournament points. Call it once a round.
void Credit(const BingoProgressDataModel& record, bool countsForTournament);

} // namespace BingoWinnings
