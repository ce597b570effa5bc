#pragma once

#include "bingo/data/BingoListModels.h"

/// The rules behind the bingo tiles and the card selection.
namespace BingoOffers {

struct Entry {
    BingoRoundPtr round;
    BingoTournamentPtr tournament;
};

struct Headline {
    std::string title;
    std::string text;
    float textSize = 100;
    /// Empty unless the headline is about the moneyball.
    std::string moneyball;
};

/// The tournaments that a golden ticket on the side plays for.
struct SideBet {
    float pool = 0;
    BingoTournamentPtr biggest;
};

/// The cash that the table pays its places, or none where it cannot be read whole.
std::optional<float> CashPool(const BingoPrizeTable& prizes);
/// What the lobby lists, in order.
std::vector<Entry> Listed();
Headline HeadlineOf(const Entry& entry);
SideBet SideBetOn(const std::vector<BingoTournamentPtr>& tournaments);
/// The position of the largest bet that is at most a hundredth of the coins, or else the first.
int RecommendedBet(const std::vector<int64_t>& ladder, uint64_t coins);

} // namespace BingoOffers
