#pragma once

#include "core/DateTime.h"
#include "engine/Sprite.h"
#include "shell/bases/MonoManager.h"
#include "tournaments/TournamentModels.h"

/// The one store of slot tournaments, and the way into one.
class TournamentDataManager : public MonoManager<TournamentDataManager> {
public:
    using Tournament = std::shared_ptr<ActiveTournamentDataModel>;
    using Callback = std::function<void(bool success)>;

    // Storing.
    void InitTournaments(const std::vector<Tournament>& active, const std::vector<Tournament>& comingSoon);
    void InitTournamentLeaderboards(std::vector<TournamentRankingDataModel> data);
    void InitTournamentHistory(std::vector<PastTournamentDataModel> history);
    void InitTournamentWinners(std::vector<TournamentWinnerDataModel> winners);

    // An empty list is always stale.
    bool TournamentsNeedsRefresh();
    bool TournamentLeaderboardNeedsRefresh();
    bool TournamentHistoryNeedsRefresh();
    bool TournamentWinnersNeedsRefresh();

    // Refreshing. A failure leaves the old list.
    /// The list and then the leaderboards; a success if either is.
    Routine UpdateTournamentsAsync(Callback callback = {});
    Routine UpdateTournamentHistoryAsync(Callback callback = {});
    Routine UpdateTournamentWinnersAsync(Callback callback = {});
    void UpdateTournaments(Callback callback = {}) { StartRoutine(UpdateTournamentsAsync(callback)); }
    void UpdateTournamentHistory(Callback callback = {}) { StartRoutine(UpdateTournamentHistoryAsync(callback)); }
    void UpdateTournamentWinners(Callback callback = {}) { StartRoutine(UpdateTournamentWinnersAsync(callback)); }
    Routine Init() { return UpdateTournamentsAsync(); }

    // Views.
    std::vector<Tournament> GetActiveTournaments() const;
    std::vector<Tournament> GetComingSoonTournaments() const;
    /// The first to end first.
    std::vector<Tournament> GetActiveCashTournaments() const;
    /// The first to start first.
    std::vector<Tournament> GetComingSoonCashTournaments() const;
    /// An empty one when there is none.
    TournamentRankingDataModel GetTournamentLeaderboardFromTournamentId(const std::string& tournamentId) const;

    // Progressive cash grows from the moment that the list was stored.
    /// None where the cash cannot be read.
    std::optional<float> GetProgressivePrize(const ActiveTournamentDataModel& data, size_t prizeIndex) const;
    std::optional<float> GetProgressivePrizePool(const ActiveTournamentDataModel& data) const;
    std::string GetProgressivePrizeString(const ActiveTournamentDataModel& data, size_t prizeIndex) const;
    std::string GetProgressivePrizePoolString(const ActiveTournamentDataModel& data) const;
    /// Dollars in digits of one width, with the third decimal raised.
    static std::string FormatProgressivePrizeText(float value);

    Sprite GetTournamentSprite(const std::string& shortcode) const;
    static std::string GetTournamentTypeTitle(const std::string& shortcode);

    // Joining.
    /// `timeOverride` skips the warning that the tournament ends soon.
    void JoinTournament(const Tournament& tournament, bool timeOverride);
    /// Not where the price cannot be read.
    static bool CanBuyIn(const ActiveTournamentDataModel& tournament);
    /// "5,000 coins and 10 diamonds".
    static std::string GetBuyInCurrencyString(const ActiveTournamentDataModel& tournament, bool showAds);
    static std::string GetShopTabBasedOnMissingCurrency(const ActiveTournamentDataModel& tournament);

    /// The running ones, then those to come.
    std::vector<Tournament> tournaments;
    std::vector<PastTournamentDataModel> tournamentHistory;
    std::vector<TournamentWinnerDataModel> tournamentWinners;
    std::vector<TournamentRankingDataModel> tournamentLeaderboards;

private:
    /// The dollars with what the pool has grown since the list was stored; none where the growth cannot be read or
    /// the sum passes what its text holds.
    std::optional<float> Grown(const ActiveTournamentDataModel& data, std::optional<float> dollars) const;

    Routine JoinTournamentWait(Tournament tournament, bool timeOverride, float secondsToWait);
    void AskToEnter(const Tournament& tournament, const TournamentPrice& price);
    void OnWatch(const Tournament& tournament, const TournamentPrice& price);
    Routine BuyInToTournament(Tournament tournament, TournamentPrice price);
    Routine TournamentDetailsRequest(Tournament tournament, std::string paymentMethod);
    Routine ContinueToTournament(Tournament tournament, std::string paymentMethod);

    const std::vector<Sprite> tournamentIcons = Field("tournamentIcons");

    DateTime lastTournamentUpdate;
    DateTime lastTournamentHistoryUpdate;
    DateTime lastTournamentWinnersUpdate;
    DateTime lastTournamentLeaderboardUpdate;

    // Seconds. A remote value replaces these for good once it has been read.
    float ROUNDS_FRESH_UPDATE_THRESHOLD = 60;
    float HISTORY_FRESH_UPDATE_THRESHOLD = 0;
    float WINNERS_FRESH_UPDATE_THRESHOLD = 120;
};
