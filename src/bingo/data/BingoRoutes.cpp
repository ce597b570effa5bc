/*
 * Builds the paths, query and body of the bingo requests as text; sending them is left to the
 * caller. Paths that carry the player's id read it at the time of the call, so a path should not
 * be kept across a change of player.
 */
#include "bingo/data/BingoRoutes.h"

#include "core/Format.h"
#include "player/PlayerDataManager.h"

namespace BingoRoutes {
namespace {

std::string Player() {
    return PlayerDataManager::Instance()->PlayerId();
}

} // namespace

std::string List(const std::string& name) {
    return FormatPath("bingo/list/{0}/{1}", Player(), name);
}

std::string Details(const std::string& bingoId, int numCards) {
    return FormatPath("bingo/details/{0}/{1}/{2}", bingoId, Player(), numCards);
}

std::string BetQuery(const std::string& tier, int64_t bet, bool goldenBet) {
    // The golden flag is present or absent, not true or false: a plain bet ends after `betAmount`.
    return FormatPath("bingoTier={0}&betAmount={1}", tier, bet) + (goldenBet ? "&goldenBet=true" : "");
}

std::string HotSquare(const std::string& bingoId, int card, const std::string& location) {
    return FormatPath("bingo/rewards/{0}/{1}/{2}/{3}", bingoId, Player(), card, location);
}

std::string CallBingo(const std::string& bingoId, int card) {
    return FormatPath("bingo/{0}/{1}/{2}", bingoId, Player(), card);
}

std::string CallBingoBody(const BingoMatrix& daubed) {
    return R"({ "daubedCards": )" + ToJsonText(daubed) + " }";
}

} // namespace BingoRoutes
