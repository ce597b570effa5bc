#pragma once

#include "backend/models/SpinModels.h"
#include "engine/Component.h"
#include "tournaments/TournamentModels.h"

// TODO(tournaments): the rest of the class.
class TournamentHUD : public Component {
public:
    uint64_t Coins() const { return 0; }
    void CheckIfFinishedTournamentFully() {}
    struct TournamentCumulativeData {
        int cumulativeCount = 0;
        int64_t totalReward = 0;
        JSON_FIELDS(cumulativeCount, totalReward)
    };
    struct TournamentData {
        int numParticipants = 0;
        uint64_t balanceCur3 = 0;
        std::vector<TournamentPlayerData> topPlayersList;
        std::optional<TournamentCumulativeData> cumulativeProgress;
        JSON_FIELDS(numParticipants, balanceCur3, topPlayersList, cumulativeProgress)
    };
    void Init(std::shared_ptr<ActiveTournamentDataModel> /*details*/, const TournamentData& /*data*/) {}
    void UpdateData(const AWSResponseModels::SpinDataModel& /*_data*/) {}
    void AddCoins(uint64_t /*amount*/) {}
    void MinusCoins(uint64_t /*amount*/) {}
    void EndTournament(const std::string& /*reason*/) {}
};
