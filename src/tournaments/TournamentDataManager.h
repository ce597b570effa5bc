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
};
