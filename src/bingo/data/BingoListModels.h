#pragma once

#include "bingo/data/BingoPrizeTable.h"
#include "prizes/GenericRowModels.h"
#include "prizes/PrizeDataModel.h"

#include <array>

struct BingoBetDataModel {
    std::string bingoTier;
    /// The coin bets for one card.
    std::vector<Amount<int64_t>> betAmount;
    /// Whole dollars.
    Amount<int> maxMoneyballValue;
    JSON_FIELDS(bingoTier, betAmount, maxMoneyballValue)

    /// The bets in order, or none when one of them cannot be read: a ladder with a spoilt rung offers no bet.
    std::optional<std::vector<int64_t>> Bets() const;
};

/// The dollars of a moneyball's cap, or none for a round or tier without one or with one that cannot be read.
std::optional<int> MoneyballCap(const Amount<int>& maxMoneyballValue);

struct BingoCardDataModel {
    std::string cardType;
    Amount<int> numCards;
    JSON_FIELDS(cardType, numCards)
};

/// Caps of the cards that a player may hold; one below 1 is no cap.
struct BingoCardLimitDataModel {
    SignedFigure<int> sCardCap;
    SignedFigure<int> pCardCap;
    SignedFigure<int> gCardCap;
    SignedFigure<int> gpCardCap;
    JSON_FIELDS(sCardCap, pCardCap, gCardCap, gpCardCap)
};

/// The base's `type` names the kind of prize.
struct BingoDetailsHotSquareDataModel : CollectibleDataModel {
    Amount<int64_t> value;
    /// The column letter and the row from 1, such as "N4".
    std::string location;
    bool claimed = false;
    VIPType metal = VIPType::BASE;
    /// From 1; numbered again from the square's list.
    Count<int> card;
    JSON_FIELDS_AFTER(CollectibleDataModel, value, location, claimed, metal, card)

    /// `row` counts from 1. Empty for a column that does not exist.
    static std::string IndicesToLocation(int column, int row);
    bool Empty() const;
};

/// Five columns, B to O, each from the top down.
using BingoMatrix = std::vector<std::vector<int>>;
/// A card as a reply gives it, which is played only when every number of it can be read.
using BingoCardFigures = std::vector<std::vector<Count<int>>>;

/// The card's numbers, or none when one of them cannot be read.
std::optional<BingoMatrix> NumbersOfCard(const BingoCardFigures& card);

/// One round. Held by shared pointer: joining and playing change it in place.
struct BingoItemDataModel {
    std::string bingoId;
    std::string title;
    std::string reportingShortCode;
    std::string shortCode;
    std::string tier;
    Count<int> ballDropIntervalSeconds;
    std::string buttonStatus;
    /// Of a round to resume.
    std::vector<BingoCardFigures> cards;
    std::string s3Path;
    std::vector<std::vector<BingoDetailsHotSquareDataModel>> hotSquareRewards;
    Count<int> numParticipants;
    /// The places and their prizes.
    BingoPrizeTable tier1Prize;
    /// The guaranteed minimums of those who take no place, each to a share of them.
    BingoPrizeTable tier2Prize;
    int64_t startEpoch = 0;
    /// Whole dollars; 0 for a round without moneyballs.
    Amount<int> maxMoneyballValue;
    std::vector<BingoBetDataModel> betAmounts;
    std::string bannerText;
    JSON_FIELDS(bingoId, title, reportingShortCode, shortCode, tier, ballDropIntervalSeconds, buttonStatus, cards,
                s3Path, hotSquareRewards, numParticipants, tier1Prize, tier2Prize, startEpoch, maxMoneyballValue,
                betAmounts, bannerText)

    /// A live round, played for a bet in coins.
    bool IsQualifier() const;
    /// Showtime and Grand Prize Bingo cost a golden ticket a card.
    bool IsTicketRound() const;
    /// Without its bets and banner.
    BingoItemDataModel MakeCopy(std::string otherTier) const;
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
    /// What the tournament's places win.
    BingoPrizeTable tier1Prize;
    BingoPrizeTable tier2Prize;
    /// The points that each place of a round adds to the round's prize.
    BingoPrizeTable pointAllocation;
    bool requiresGoldenTicket = false;
    JSON_FIELDS(tournamentId, title, reportingShortCode, startEpoch, endEpoch, tier1Prize, tier2Prize, pointAllocation,
                requiresGoldenTicket)
};

using BingoRoundPtr = std::shared_ptr<BingoItemDataModel>;
using BingoTournamentPtr = std::shared_ptr<BingoTournamentItemDataModel>;

struct BingoTournamentRankingItemDataModel {
    std::string playerId;
    std::string name;
    std::string photo;
    /// From 1; below 0 when the player has none.
    SignedFigure<int> place = -1;
    Count<int> totalPoints;
    JSON_FIELDS(playerId, name, photo, place, totalPoints)

    bool IsReadable() const;
};

struct BingoTournamentRankingDataModel {
    std::string tournamentId;
    Count<int> totalPlayers;
    std::optional<BingoTournamentRankingItemDataModel> currentPlayersData;
    std::optional<std::vector<BingoTournamentRankingItemDataModel>> leaders;
    JSON_FIELDS(tournamentId, totalPlayers, currentPlayersData, leaders)

    /// The leaders, with the player's own row in its place or after them; none when a row cannot be read.
    std::vector<BingoTournamentRankingItemDataModel> GetRankings() const;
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

/// A round that was left in progress.
struct RoundDataModel {
    std::string bingoId;
    /// Shared with the hot-square claims that were still on their way.
    std::shared_ptr<PrizeDataModel> prizes;
    std::array<bool, 4> bingos{};
};
