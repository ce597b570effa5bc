#include "bingo/data/BingoRoutes.h"

#include "core/Encoding.h"
#include "core/Format.h"
#include "player/PlayerDataManager.h"

namespace BingoRoutes {
namespace {

using Encoding::EscapeUrl;

std::string Player() {
    return EscapeUrl(PlayerDataManager::Instance()->PlayerId());
}

} // namespace

std::string List(const std::string& name) {
    return Format("bingo/list/{0}/{1}", Player(), EscapeUrl(name));
}

std::string Details(const std::string& bingoId, int numCards) {
    return Format("bingo/details/{0}/{1}/{2}", EscapeUrl(bingoId), Player(), numCards);
}

std::string BetQuery(const std::string& tier, int64_t bet, bool goldenBet) {
    return Format("bingoTier={0}&betAmount={1}{2}", EscapeUrl(tier), bet, goldenBet ? "&goldenBet=true" : "");
}

std::string HotSquare(const std::string& bingoId, const BingoDetailsHotSquareDataModel& square) {
    return Format("bingo/rewards/{0}/{1}/{2}/{3}", EscapeUrl(bingoId), Player(), square.card,
                  EscapeUrl(square.location));
}

std::string CallBingo(const std::string& bingoId, int card) {
    return Format("bingo/{0}/{1}/{2}", EscapeUrl(bingoId), Player(), card);
}

std::string CallBingoBody(const BingoMatrix& daubed) {
    return R"({ "daubedCards": )" + ToJsonText(daubed) + " }";
}

} // namespace BingoRoutes
