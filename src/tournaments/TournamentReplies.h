/*
 * Types that the replies to tournament requests are read into, each adding its own fields to those
 * of BaseResponseModel. Rankings, past tournaments and winners differ only in their rows and so
 * share one template.
 */
#pragma once

#include "backend/models/BaseModels.h"
#include "bingo/data/BingoListModels.h"
#include "tournaments/TournamentModels.h"

namespace AWSResponseModels {

// The tournaments are shared pointers, so a card can go on holding one after the reply itself is
// gone.
struct ActiveTournamentsResponseModel : BaseResponseModel {
    std::vector<std::shared_ptr<ActiveTournamentDataModel>> data;
    std::vector<std::shared_ptr<ActiveTournamentDataModel>> comingSoonData;
    JSON_FIELDS_AFTER(BaseResponseModel, data, comingSoonData)
};

template <class Row>
struct TournamentListResponseModel : BaseResponseModel {
    std::vector<Row> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};
using TournamentRankingResponseModel = TournamentListResponseModel<TournamentRankingDataModel>;
using PastTournamentsResponseModel = TournamentListResponseModel<PastTournamentDataModel>;
using TournamentWinnersResponseModel = TournamentListResponseModel<TournamentWinnerDataModel>;

struct TournamentDetailsReponseModel : BaseResponseModel {
    std::string tournamentId;
    bool buyInRequired = false;
    std::vector<TournamentCostDataModel> buyInCost;
    Count<int> currentRebuy;
    /// Negative for no limit, as a tournament's `rebuyCount`.
    SignedFigure<int> maxRebuys;
    JSON_FIELDS_AFTER(BaseResponseModel, tournamentId, buyInRequired, buyInCost, currentRebuy, maxRebuys)
};

/// What the player holds after paying.
struct BuyInDataModel {
    /// None when the reply leaves them out, which leaves the count as it is.
    std::optional<std::vector<BingoCardDataModel>> prizeCards;
    // An Amount can tell a figure that was not given from a zero, so a balance left out need not
    // be taken as an empty one.
    Amount<int64_t> cur3;
    Amount<int> cur4;
    JSON_FIELDS(prizeCards, cur3, cur4)
};

struct BuyInResponseModel : BaseResponseModel {
    // Empty when the reply brings no data, so it has to be tested before the balances are read.
    std::optional<BuyInDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
