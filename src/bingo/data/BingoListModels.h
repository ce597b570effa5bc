#pragma once

#include "prizes/GenericRowModels.h"
#include "prizes/PrizeDataModel.h"

struct BingoBetDataModel {
    std::string bingoTier;
    /// The coin bets for one card.
    std::vector<int64_t> betAmount;
    int maxMoneyballValue = 0;
    JSON_FIELDS(bingoTier, betAmount, maxMoneyballValue)
};

struct BingoCardDataModel {
    std::string cardType;
    int numCards = 0;
    JSON_FIELDS(cardType, numCards)
};

struct BingoCardLimitDataModel {
    int sCardCap = 0;
    int pCardCap = 0;
    int gCardCap = 0;
    int gpCardCap = 0;
    JSON_FIELDS(sCardCap, pCardCap, gCardCap, gpCardCap)
};

/// The base's `type` names the kind of prize.
struct BingoDetailsHotSquareDataModel : CollectibleDataModel {
    int64_t value = 0;
    /// The column letter and the row from 1, such as "N4".
    std::string location;
    bool claimed = false;
    VIPType metal = VIPType::BASE;
    int card = 0;
    JSON_FIELDS_AFTER(CollectibleDataModel, value, location, claimed, metal, card)
};

/// One round. Held by shared pointer: joining and playing change it in place.
struct BingoItemDataModel {
    std::string bingoId;
    std::string title;
    std::string reportingShortCode;
    std::string shortCode;
    std::string tier;
    int ballDropIntervalSeconds = 0;
    std::string buttonStatus;
    /// Of a round to resume: by card, then column, then row.
    std::vector<std::vector<std::vector<int>>> cards;
    std::string s3Path;
    std::vector<std::vector<BingoDetailsHotSquareDataModel>> hotSquareRewards;
    int numParticipants = 0;
    std::vector<PrizeDataModel> tier1Prize;
    std::vector<PrizeDataModel> tier2Prize;
    int64_t startEpoch = 0;
    int maxMoneyballValue = 0;
    std::vector<BingoBetDataModel> betAmounts;
    std::string bannerText;
    JSON_FIELDS(bingoId, title, reportingShortCode, shortCode, tier, ballDropIntervalSeconds, buttonStatus, cards,
                s3Path, hotSquareRewards, numParticipants, tier1Prize, tier2Prize, startEpoch, maxMoneyballValue,
                betAmounts, bannerText)
};

struct BingoDataModel {
    std::vector<std::shared_ptr<BingoItemDataModel>> active;
    std::vector<std::shared_ptr<BingoItemDataModel>> comingSoon;
    std::optional<BingoCardLimitDataModel> cardLimits;
    std::vector<BingoCardDataModel> prizeCards;
    JSON_FIELDS(active, comingSoon, cardLimits, prizeCards)
};

struct BingoTournamentItemDataModel {
    std::string tournamentId;
    std::string title;
    std::string reportingShortCode;
    int64_t startEpoch = 0;
    int64_t endEpoch = 0;
    std::vector<PrizeDataModel> tier1Prize;
    std::vector<PrizeDataModel> tier2Prize;
    std::vector<PrizeDataModel> pointAllocation;
    bool requiresGoldenTicket = false;
    JSON_FIELDS(tournamentId, title, reportingShortCode, startEpoch, endEpoch, tier1Prize, tier2Prize, pointAllocation,
                requiresGoldenTicket)
};

struct BingoHistoryItemDataModel : GenericHistoryDataModel {
    std::string playerBingoPrizeId;
    std::string reportingShortCode;
    std::string bingoId;
    std::string gameTitle;
    std::optional<PrizeDataModel> prize;
    std::string prizeId;
    JSON_FIELDS_AFTER(GenericHistoryDataModel, playerBingoPrizeId, reportingShortCode, bingoId, gameTitle, prize,
                      prizeId)
};

struct BingoTournamentHistoryItemDataModel : GenericHistoryDataModel {
    std::string prizeId;
    std::string reportingShortCode;
    std::string tournamentId;
    int tournamentVersion = 0;
    std::optional<PrizeDataModel> prize;
    JSON_FIELDS_AFTER(GenericHistoryDataModel, prizeId, reportingShortCode, tournamentId, tournamentVersion, prize)
};

struct BingoWinnerItemDataModel : GenericWinnerDataModel {
    std::string prizeId;
    std::string gameTitle;
    std::string reportingShortCode;
    std::string playerName;
    std::string playerPhoto;
    std::vector<PrizeDataModel> prize;
    JSON_FIELDS_AFTER(GenericWinnerDataModel, prizeId, gameTitle, reportingShortCode, playerName, playerPhoto, prize)
};

struct BingoTournamentWinnerItemDataModel : BingoWinnerItemDataModel {};
