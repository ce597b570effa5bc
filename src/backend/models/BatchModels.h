/*
 * Shapes the replies that gather the records of several features in one. Each response type adds
 * an optional `data` to the base status, and its data type holds one member for each feature.
 * There is no logic here: the JSON_FIELDS lists name what is read and written, so a new member has
 * to be added there too.
 */
#pragma once

#include "backend/models/BaseModels.h"
#include "bingo/data/BingoListModels.h"
#include "lobby/news/FeaturedDataModel.h"
#include "prizes/sweepstakes/SweepstakesModels.h"
#include "social/broadcasts/BroadcastsDataModel.h"
#include "tournaments/TournamentModels.h"

namespace AWSResponseModels {

struct BatchSweepstakesDataModel {
    std::vector<SweepstakesDataModel> active;
    JSON_FIELDS(active)
};

struct BatchTournamentDataModel {
    // Shared pointers, so a copy of the list refers to the same records: a change made through one
    // copy shows in the others.
    std::vector<std::shared_ptr<ActiveTournamentDataModel>> active;
    std::vector<std::shared_ptr<ActiveTournamentDataModel>> comingSoon;
    JSON_FIELDS(active, comingSoon)
};

struct BatchBroadcastsDataModel {
    std::vector<BroadcastsDataModel> active;
    std::vector<BroadcastsDataModel> comingSoon;
    JSON_FIELDS(active, comingSoon)
};

// Also the base of the login reply's batch, `CasinoServer::BatchLoginDataModel`, so a member added
// here becomes part of that reply as well.
struct BatchActiveDataModel {
    std::optional<BatchSweepstakesDataModel> sweeps;
    std::optional<BatchTournamentDataModel> tournaments;
    std::optional<BingoDataModel> bingo;
    // A plain list, unlike its optional neighbours: an empty one does not tell whether the reply
    // left it out.
    std::vector<std::shared_ptr<BingoTournamentItemDataModel>> bingoTournaments;
    std::optional<BatchBroadcastsDataModel> broadcasts;
    JSON_FIELDS(sweeps, tournaments, bingo, bingoTournaments, broadcasts)
};

struct BatchActiveResponseModel : BaseResponseModel {
    std::optional<BatchActiveDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct BatchPlayerHistoryDataModel {
    std::vector<PastTournamentDataModel> tournaments;
    std::vector<BingoHistoryItemDataModel> bingo;
    std::vector<BingoTournamentHistoryItemDataModel> bingoTournaments;
    JSON_FIELDS(tournaments, bingo, bingoTournaments)
};

struct BatchPlayerHistoryResponseModel : BaseResponseModel {
    std::optional<BatchPlayerHistoryDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct BatchRecentWinnerDataModel {
    std::vector<SweepstakesWinnerDataModel> sweeps;
    std::vector<TournamentWinnerDataModel> tournaments;
    std::vector<BingoWinnerItemDataModel> bingo;
    std::vector<BingoTournamentWinnerItemDataModel> bingoTournaments;
    JSON_FIELDS(sweeps, tournaments, bingo, bingoTournaments)
};

struct BatchRecentWinnerResponseModel : BaseResponseModel {
    std::optional<BatchRecentWinnerDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

struct BatchBadgeDataModel {
    Count<int> inbox;
    Count<int> gifts;
    std::vector<FeaturedDataModel> featuredProducts;
    JSON_FIELDS(inbox, gifts, featuredProducts)
};

struct BatchBadgeResponseModel : BaseResponseModel {
    std::optional<BatchBadgeDataModel> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)
};

} // namespace AWSResponseModels
