#pragma once

#include "shell/bases/MonoManager.h"
#include "tournaments/TournamentModels.h"

// TODO(tournaments): the rest of the class.
class TournamentDataManager : public MonoManager<TournamentDataManager> {
public:
    bool TournamentsNeedsRefresh() { return false; }
    bool TournamentLeaderboardNeedsRefresh() { return false; }
    Routine UpdateTournamentsAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    std::vector<std::shared_ptr<ActiveTournamentDataModel>> GetActiveCashTournaments() const { return {}; }
    std::vector<std::shared_ptr<ActiveTournamentDataModel>> GetComingSoonCashTournaments() const { return {}; }
    void InitTournaments(const std::vector<std::shared_ptr<ActiveTournamentDataModel>>& /*active*/,
                         const std::vector<std::shared_ptr<ActiveTournamentDataModel>>& /*comingSoon*/) {}
    bool TournamentHistoryNeedsRefresh() { return true; }
    Routine UpdateTournamentHistoryAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    void InitTournamentHistory(const std::vector<PastTournamentDataModel>& list) { tournamentHistory = list; }
    std::vector<PastTournamentDataModel> tournamentHistory;
    bool TournamentWinnersNeedsRefresh() { return true; }
    Routine UpdateTournamentWinnersAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    void InitTournamentWinners(const std::vector<TournamentWinnerDataModel>& list) { tournamentWinners = list; }
    std::vector<TournamentWinnerDataModel> tournamentWinners;
    Sprite GetTournamentSprite(const std::string& /*shortCode*/) const { return Sprite::Named("icons/trophy"); }
};
