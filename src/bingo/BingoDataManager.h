#pragma once

#include "bingo/data/BingoListModels.h"
#include "core/DateTime.h"
#include "engine/Sprite.h"
#include "shell/bases/MonoManager.h"

/// The one holder of bingo lists and card counts, and the way into a round.
class BingoDataManager : public MonoManager<BingoDataManager> {
public:
    using Callback = std::function<void(bool success)>;
    using Leaderboard = BingoTournamentRankingDataModel;

    static constexpr auto SHOWTIME_SHORTCODE = "BINGO_SHOWDOWN";
    static constexpr auto PRIZEROUND_SHORTCODE = "BINGO_PRIZE_ROUND";
    static constexpr auto SHOWTIME_QUALIFIER_SHORTCODE = "BINGO_SHOWDOWN_QUALIFIER";
    static constexpr auto PRIZEROUND_QUALIFIER_SHORTCODE = "BINGO_PRIZE_ROUND_QUALIFIER";
    static constexpr auto LASTCHANCE_QUALIFIER_SHORTCODE = "BINGO_SHOWDOWN_MEGA_QUALIFIER";
    /// Golden tickets.
    static constexpr auto PRIZEROUND_CARD = "BINGO_P_CARD";
    static constexpr auto SHOWTIME_CARD = "BINGO_S_CARD";
    static constexpr auto BINGO_QUERY_METHODNAME = "getBingoRecord";
    static constexpr auto BINGO_SUBSCRIPTION_METHODNAME = "onBingoRecordChanged";
    static constexpr int mostCards = 4;

    static bool IsQualifierCode(std::string_view code);
    static bool IsTicketCode(std::string_view code);
    static std::string GetBingoQueryString(const std::string& id);
    static std::string GetBingoSubscriptionString(const std::string& id);

    // The lists. Storing one makes it fresh.

    void InitBingo(const BingoDataModel& data);
    void InitBingoTournaments(std::vector<BingoTournamentPtr> list);
    void InitBingoTournamentLeaderboards(std::vector<Leaderboard> list);
    void InitBingoHistory(std::vector<BingoHistoryItemDataModel> list);
    void InitBingoTournamentHistory(std::vector<BingoTournamentHistoryItemDataModel> list);
    void InitBingoWinners(std::vector<BingoWinnerItemDataModel> list);
    void InitBingoTournamentWinners(std::vector<BingoTournamentWinnerItemDataModel> list);

    /// The open rounds, then the coming ones.
    auto& BingoRounds() { return bingoRounds; }
    auto& BingoTournaments() { return bingoTournaments; }
    auto& BingoTournamentLeaderboards() { return bingoTournamentLeaderboards; }
    auto& BingoHistory() { return bingoHistory; }
    auto& BingoTournamentHistory() { return bingoTournamentHistory; }
    auto& BingoWinners() { return bingoWinners; }
    auto& BingoTournamentWinners() { return bingoTournamentWinners; }
    /// Of the last join.
    int& NumberCards() { return numberCards; }

    bool BingoNeedsRefresh();
    bool BingoTournamentNeedsRefresh();
    bool BingoTournamentLeaderboardNeedsRefresh();
    bool BingoHistoryNeedsRefresh();
    bool BingoTournamentHistoryNeedsRefresh();
    bool BingoWinnersNeedsRefresh();
    bool BingoTournamentWinnersNeedsRefresh();
    void ForceBingoNeedsRefresh() { lastBingoUpdate = {}; }
    void ForceBingoTournamentNeedsRefresh() { lastBingoTournamentUpdate = {}; }

    // A refresh that fails leaves its list as it was.

    Routine Init();
    Routine UpdateBingoRoundsAsync(Callback callback = {});
    /// With their leaderboards. It succeeds when either request does.
    Routine UpdateBingoTournamentsAsync(Callback callback = {});
    Routine UpdateBingoHistoryAsync(Callback callback = {});
    Routine UpdateBingoTournamentHistoryAsync(Callback callback = {});
    Routine UpdateBingoWinnersAsync(Callback callback = {});
    Routine UpdateBingoTournamentWinnersAsync(Callback callback = {});
    Routine UpdateCardCurrencyValuesAsync(Callback callback = {});

    void UpdateBingoRounds(Callback done = {}) { StartRoutine(UpdateBingoRoundsAsync(done)); }
    void UpdateBingoTournaments(Callback done = {}) { StartRoutine(UpdateBingoTournamentsAsync(done)); }
    void UpdateBingoHistory(Callback done = {}) { StartRoutine(UpdateBingoHistoryAsync(done)); }
    void UpdateBingoTournamentHistory(Callback done = {}) { StartRoutine(UpdateBingoTournamentHistoryAsync(done)); }
    void UpdateBingoWinners(Callback done = {}) { StartRoutine(UpdateBingoWinnersAsync(done)); }
    void UpdateBingoTournamentWinners(Callback done = {}) { StartRoutine(UpdateBingoTournamentWinnersAsync(done)); }
    void UpdateCardCurrencyValues(Callback done = {}) { StartRoutine(UpdateCardCurrencyValuesAsync(done)); }

    // Card counts. Changing one refreshes the displays.

    const std::vector<BingoCardDataModel>& PrizeCards() const { return prizeCards; }
    /// The counts that a reply gives. One of them below zero or spoilt leaves every count as it is, with a log line.
    void SetPrizeCards(std::vector<BingoCardDataModel> cards);
    int NumberOfPrizeRoundCards() const { return CountOf(PRIZEROUND_CARD); }
    int NumberOfShowtimeCards() const { return CountOf(SHOWTIME_CARD); }
    void AddCards(int cards);
    /// Credits golden tickets that the backend granted when the player held `heldBefore`, less those that a refresh
    /// of the lists has brought since, so that none is counted twice. Gives how many it added; a payment below zero,
    /// past what the count can hold, or spoilt (`Amount`), is refused, and logged.
    int CreditCards(Amount<int64_t> cards, int heldBefore);
    /// Whether `CreditCards` would take the payment now.
    bool CanCreditCards(Amount<int64_t> cards) const;
    void MinusCards(int cards) { AddCards(-cards); }
    BingoCardLimitDataModel& CardLimits() { return cardLimits; }
    /// The cap of golden tickets to show beside their count, or none for no cap or one that cannot be read.
    std::optional<int> GoldenTicketCap() const;

    // Look-ups.

    /// An empty `shortCode` matches any.
    BingoRoundPtr GetBingoRoundWithShortCode(const std::string& reportingShortCode, const std::string& shortCode) const;
    /// The qualifier to resume, or else the best one to join.
    BingoRoundPtr GetLiveBingoRound() const;
    /// Those that have started, the soonest to end first.
    std::vector<BingoTournamentPtr> GetActiveBingoTournaments() const;
    /// An empty one when there is none.
    Leaderboard GetTournamentLeaderboardFromTournamentId(const std::string& tournamentId) const;
    static int ReportingShortCodeToIndex(std::string_view code);
    static int TournamentShortCodeToIndex(std::string_view code);
    Sprite ReportingShortCodeToIcon(std::string_view code) const;
    Sprite TournamentShortCodeToIcon(std::string_view code) const;
    /// `numCards` is 0 for one card. The result may be below 0.
    static int GetNeededVideos(std::string_view shortCode, int numCards);

    // Joining. A tournament may be null.

    void JoinBingo(const BingoRoundPtr& bingo, const BingoTournamentPtr& tournamentData);
    void ContinueToCardSelect(const BingoRoundPtr& data, const BingoTournamentPtr& tournamentData, int maxCards);
    void SelectCardsAndContinue(const BingoRoundPtr& bingo, const BingoTournamentPtr& tournamentData, int cards,
                                const std::string& bingoTier, int64_t bingoBet, bool bingoGoldenTicketSidebet,
                                const BingoTournamentPtr& biggestActiveTournamentData);

    /// By ball type.
    const std::vector<Sprite> bingoBalls = Field("bingoBalls");
    const Sprite liveBingoIcon = Field("liveBingoIcon");
    const Sprite tournamentBingoIcon = Field("tournamentBingoIcon");
    BingoCardLimitDataModel cardLimits;

    // The choices of the last join.
    std::string BingoTier;
    int64_t BingoBet = 0;
    bool BingoGoldenTicketSidebet = false;
    BingoTournamentPtr BiggestActiveTournament;

    std::optional<RoundDataModel> bingoPreviousRoundData;

private:
    int numberCards = 0;

    template <class Response, class Store>
    Routine Fetch(std::string list, Store store, Callback callback);
    int CountOf(std::string_view cardType) const;
    Sprite IconOrLive(std::string_view code, const Sprite& icon) const;
    Routine ContinueToBingo(BingoRoundPtr bingo, BingoTournamentPtr tournamentData,
                            BingoTournamentPtr biggestActiveTournamentData);

    const std::vector<Sprite> bingoRoundIcons = Field("bingoRoundIcons");
    const std::vector<Sprite> bingoTournamentIcons = Field("bingoTournamentIcons");

    std::vector<BingoRoundPtr> bingoRounds;
    std::vector<BingoTournamentPtr> bingoTournaments;
    std::vector<Leaderboard> bingoTournamentLeaderboards;
    std::vector<BingoHistoryItemDataModel> bingoHistory;
    std::vector<BingoTournamentHistoryItemDataModel> bingoTournamentHistory;
    std::vector<BingoWinnerItemDataModel> bingoWinners;
    std::vector<BingoTournamentWinnerItemDataModel> bingoTournamentWinners;
    std::vector<BingoCardDataModel> prizeCards;

    DateTime lastBingoUpdate;
    DateTime lastBingoTournamentUpdate;
    DateTime lastBingoTournamentLeaderboardUpdate;
    DateTime lastBingoHistoryUpdate;
    DateTime lastBingoTournamentHistoryUpdate;
    DateTime lastBingoWinnersUpdate;
    DateTime lastBingoTournamentWinnersUpdate;

    // Seconds. Each is shared by a group of lists, and keeps the remote value last read for any of them.
    float ROUNDS_FRESH_UPDATE_THRESHOLD = 30;
    float HISTORY_FRESH_UPDATE_THRESHOLD = 0;
    float WINNERS_FRESH_UPDATE_THRESHOLD = 120;

    RoutineHandle m_joining;
};
