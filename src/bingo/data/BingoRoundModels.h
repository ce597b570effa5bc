#pragma once

#include "backend/models/BaseModels.h"
#include "backend/models/LevelUpModels.h"
#include "backend/models/SpinModels.h"
#include "bingo/data/BingoListModels.h"
#include "bingo/data/BingoProgressTournamentDataModel.h"

/// The player's entry in a round.
struct BingoDetailsDataModel {
    /// The round that was really entered.
    std::string bingoId;
    std::string s3Path;
    std::vector<BingoCardFigures> playerBingoCards;
    std::vector<std::vector<BingoDetailsHotSquareDataModel>> hotSquareRewards;
    JSON_FIELDS(bingoId, s3Path, playerBingoCards, hotSquareRewards)

    /// Numbers each hot square with its card.
    BingoDetailsDataModel& AddHotSquareCardData();
};

/// What a claimed hot square gave.
struct BingoHotSquareDataModel : PrizeDataModel {
    std::vector<AWSResponseModels::EntriesSubmittedDataModel> submittedEntriesList;
    std::vector<BingoProgressTournamentDataModel> tournamentData;
    /// Only the presence of these two counts.
    std::optional<std::map<std::string, std::map<std::string, Count<int>>>> furniture;
    std::optional<std::map<std::string, std::map<std::string, Count<int>>>> collectibles;
    Count<int64_t> expAwarded;
    Count<int64_t> playerExp;
    PositiveCount<int64_t> playerExpNextLevel;
    PositiveCount<int> playerLevel;
    bool levelUp = false;
    AWSResponseModels::LevelUpRewardDataModel levelUpRewardData;
    std::optional<AWSResponseModels::MysteryGiftDataModel> mysteryBoxData;
    std::optional<AWSResponseModels::LevelUpRewardBoosterDataModel> levelUpRewardBoosterData;
    JSON_FIELDS_AFTER(PrizeDataModel, submittedEntriesList, tournamentData, furniture, collectibles, expAwarded,
                      playerExp, playerExpNextLevel, playerLevel, levelUp, levelUpRewardData, mysteryBoxData,
                      levelUpRewardBoosterData)
};

struct BingoProgressWinnerDataModel {
    std::string playerId;
    int64_t epochWon = 0;
    std::string playerName;
    std::string playerPhoto;
    std::optional<PrizeDataModel> prize;
    std::vector<BingoProgressTournamentDataModel> bingoTournamentData;
    /// From 1, numbered again from the list.
    Count<int> rank;
    JSON_FIELDS(playerId, epochWon, playerName, playerPhoto, prize, bingoTournamentData, rank)
};

struct BingoProgressMoneyBallDataModel {
    Count<int> ball;
    std::optional<PrizeDataModel> prize;
    JSON_FIELDS(ball, prize)
};

/// The live record of a round. It always comes whole.
struct BingoProgressDataModel : AWSResponseModels::BaseResponseModel {
    Count<int> numParticipants;
    std::vector<Count<int>> ballDropOrder;
    /// Until the draw starts; below 1 while it runs.
    SignedFigure<int> ballDropSeconds;
    bool roundHasEnded = false;
    /// Those who were refunded, because the round ended as they joined.
    std::vector<std::string> roundHasEndedPlayers;
    /// These two are JSON text.
    std::string winners;
    std::string moneyballs;
    JSON_FIELDS_AFTER(BaseResponseModel, numParticipants, ballDropOrder, ballDropSeconds, roundHasEnded,
                      roundHasEndedPlayers, winners, moneyballs)

    std::vector<BingoProgressWinnerDataModel> winnersList;
    std::vector<BingoProgressMoneyBallDataModel> moneyballsList;

    /// Fills the two lists, and ranks the winners by their position.
    BingoProgressDataModel& ProcessInnerJson();
    /// Whether the record can be played whole: its balls, its countdown and its moneyballs' balls. One that cannot is
    /// refused, where its balls would stand as 0.
    bool IsReadable() const;
    /// The balls drawn so far; empty for a record that cannot be read.
    std::vector<int> Balls() const;
    /// The moneyball that goes to the winner at this position, or null.
    const BingoProgressMoneyBallDataModel* MoneyballAt(size_t position) const {
        return position < moneyballsList.size() ? &moneyballsList[position] : nullptr;
    }
};

struct BingoCallBingoDataModel {
    std::vector<BingoCardFigures> bingoWins;
    std::vector<std::vector<Count<int>>> invalidDaubs;
    JSON_FIELDS(bingoWins, invalidDaubs)

    /// Whether its bingos and daubs can be read whole: one that cannot is no answer to the call.
    bool IsReadable() const;
};

struct BingoNextRoundDataModel {
    std::optional<std::vector<BingoCardDataModel>> prizeCards;
    BingoRoundPtr nextRound;
    JSON_FIELDS(prizeCards, nextRound)
};

template <class Data>
struct BingoReply : AWSResponseModels::BaseResponseModel {
    std::optional<Data> data;
    JSON_FIELDS_AFTER(BaseResponseModel, data)

    /// A success that lacks its record counts as a failure.
    bool HasData() const { return status && data; }
};

using BingoResponseModel = BingoReply<BingoDataModel>;
using BingoTournamentResponseModel = BingoReply<std::vector<BingoTournamentPtr>>;
using BingoTournamentRankingResponseModel = BingoReply<std::vector<BingoTournamentRankingDataModel>>;
using BingoHistoryResponseModel = BingoReply<std::vector<BingoHistoryItemDataModel>>;
using BingoTournamentHistoryResponseModel = BingoReply<std::vector<BingoTournamentHistoryItemDataModel>>;
using BingoWinnerResponseModel = BingoReply<std::vector<BingoWinnerItemDataModel>>;
using BingoTournamentWinnerResponseModel = BingoReply<std::vector<BingoTournamentWinnerItemDataModel>>;
using BingoDetailsResponseModel = BingoReply<BingoDetailsDataModel>;
using BingoHotSquareResponseModel = BingoReply<BingoHotSquareDataModel>;
using BingoCallBingoResponseModel = BingoReply<BingoCallBingoDataModel>;
using BingoNextRoundResponseModel = BingoReply<BingoNextRoundDataModel>;
