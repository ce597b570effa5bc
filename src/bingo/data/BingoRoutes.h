#pragma once

#include "bingo/data/BingoListModels.h"

/// The signed-in player's requests. Whatever came from outside is escaped.
namespace BingoRoutes {

/// `name` is a list, "next", or the id of a finished round.
std::string List(const std::string& name);
std::string Details(const std::string& bingoId, int numCards);
std::string BetQuery(const std::string& tier, int64_t bet, bool goldenBet);
/// `card` from 1.
std::string HotSquare(const std::string& bingoId, int card, const std::string& location);
std::string CallBingo(const std::string& bingoId, int card);
std::string CallBingoBody(const BingoMatrix& daubed);

} // namespace BingoRoutes
