#pragma once

#include "core/Amount.h"
#include "prizes/GenericRowModels.h"
#include "prizes/PrizeDataModel.h"

/// What an entry costs, read whole. All four parts are due together.
struct TournamentPrice {
    int64_t cur3 = 0;
    int cur4 = 0;
    int rewardedVideo = 0;
    /// Golden tickets.
    int pCard = 0;
};

struct TournamentCostDataModel {
    Amount<int64_t> cur3;
    Amount<int> cur4;
    Count<int> rewardedVideo;
    Amount<int> pCard;
    JSON_FIELDS(cur3, cur4, rewardedVideo, pCard)

    /// None when a part cannot be read or is below zero: what the entry costs is not known.
    std::optional<TournamentPrice> Price() const;
};

/// Held by shared pointer: joining and playing change it in place.
struct ActiveTournamentDataModel {
    std::string tournamentId;
    std::string slotMachineId;
    std::string title;
    int64_t startEpoch = 0;
    int64_t endEpoch = 0;
    std::string reportingShortCode;
    std::string slotTheme;
    std::string unlockPlayerTier;
    Count<int> numParticipants;
    std::vector<PrizeDataModel> tier1Prize;
    std::vector<PrizeDataModel> tier2Prize;
    std::vector<TournamentCostDataModel> buyIn;
    std::string rebuyStatus;
    /// The buy-ins allowed. Negative for no limit.
    SignedFigure<int> rebuyCount;
    Count<int> currentRebuyCount;
    /// 0 while the player has none.
    Count<int> playersRank;
    Count<int> playersRankPercent;
    bool isExtender = false;
    bool isInvite = false;
    bool isProgressive = false;
    /// Dollars that a progressive pool grows by each minute.
    Amount<float> perMinuteIntervalIncreaseValue;
    std::string bannerText;
    JSON_FIELDS(tournamentId, slotMachineId, title, startEpoch, endEpoch, reportingShortCode, slotTheme,
                unlockPlayerTier, numParticipants, tier1Prize, tier2Prize, buyIn, rebuyStatus, rebuyCount,
                currentRebuyCount, playersRank, playersRankPercent, isExtender, isInvite, isProgressive,
                perMinuteIntervalIncreaseValue, bannerText)

    /// Joining adds a sixth part to the id, which the leaderboards do not carry.
    std::string GetTournamentIdWithoutGame() const;
    /// Only the first entry of `buyIn` counts. All zero when there is none.
    TournamentCostDataModel Cost() const { return buyIn.empty() ? TournamentCostDataModel{} : buyIn.front(); }
    /// `Cost`, read whole: a tournament of none is not offered.
    std::optional<TournamentPrice> Price() const { return Cost().Price(); }
};

struct TournamentRankingItemDataModel {
    std::string playerId;
    std::string playerName;
    std::string playerPhoto;
    /// Not given where the reply has none.
    Count<int> rank;
    Count<int> score;
    JSON_FIELDS(playerId, playerName, playerPhoto, rank, score)
};

struct TournamentRankingDataModel {
    std::string tournamentId;
    Count<int> totalPlayers;
    std::optional<TournamentRankingItemDataModel> currentPlayersData;
    std::vector<TournamentRankingItemDataModel> leaders;
    JSON_FIELDS(tournamentId, totalPlayers, currentPlayersData, leaders)

    /// The leaders, with the player's own row merged in.
    std::vector<TournamentRankingItemDataModel> GetRankings() const;
};

struct PastTournamentDataModel : GenericHistoryDataModel {
    std::string tournamentId;
    std::string slotTheme;
    std::string reportingShortCode;
    std::string tournamentTitle;
    int tournamentVersion = 0;
    Count<int> tournamentRound;
    Count<uint64_t> roundScore;
    Count<int> playerRank;
    /// A status text, or a list of prizes.
    Json playersPrize;
    JSON_FIELDS_AFTER(GenericHistoryDataModel, tournamentId, slotTheme, reportingShortCode, tournamentTitle,
                      tournamentVersion, tournamentRound, roundScore, playerRank, playersPrize)
};

struct TournamentWinnerDataModel : GenericWinnerDataModel {
    std::string slotTheme;
    std::string reportingShortCode;
    std::string gameTitle;
    std::string playerName;
    std::string playerLocation;
    std::string facebookPhoto;
    std::vector<PrizeDataModel> prize;
    JSON_FIELDS_AFTER(GenericWinnerDataModel, slotTheme, reportingShortCode, gameTitle, playerName, playerLocation,
                      facebookPhoto, prize)
};
