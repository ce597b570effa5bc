#pragma once

#include "shell/bases/MonoManager.h"
#include "tournaments/TournamentModels.h"

// TODO(tournaments): the rest of the class.
class TournamentDataManager : public MonoManager<TournamentDataManager> {
public:
    void InitTournaments(const std::vector<std::shared_ptr<ActiveTournamentDataModel>>& /*active*/,
                         const std::vector<std::shared_ptr<ActiveTournamentDataModel>>& /*comingSoon*/) {}
};
