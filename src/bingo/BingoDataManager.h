#pragma once

#include "bingo/data/BingoListModels.h"
#include "shell/bases/MonoManager.h"

// TODO(bingo): the rest of the class.
class BingoDataManager : public MonoManager<BingoDataManager> {
public:
    bool BingoNeedsRefresh() { return false; }
    bool BingoTournamentNeedsRefresh() { return false; }
    bool BingoTournamentLeaderboardNeedsRefresh() { return false; }
    Routine UpdateBingoRoundsAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    Routine UpdateBingoTournamentsAsync(std::function<void(bool)> /*callback*/ = {}) { co_return; }
    std::shared_ptr<BingoItemDataModel> GetLiveBingoRound() const { return nullptr; }
    std::shared_ptr<BingoItemDataModel> GetBingoRoundWithShortCode(const std::string& /*reportingShortCode*/,
                                                                   const std::string& /*shortCode*/) const {
        return nullptr;
    }
    std::vector<std::shared_ptr<BingoTournamentItemDataModel>> GetActiveBingoTournaments() const { return {}; }
    void InitBingo(const BingoDataModel& /*bingo*/) {}
    void InitBingoTournaments(const std::vector<std::shared_ptr<BingoTournamentItemDataModel>>& /*list*/) {}
    struct BingoCardLimitDataModel {
        int pCardCap = 0;
    };

    int NumberOfPrizeRoundCards() const { return 0; }

    BingoCardLimitDataModel cardLimits;
    void AddCards(int /*cards*/) {}
};
