#pragma once

#include "bingo/data/BingoListModels.h"
#include "shell/bases/MonoManager.h"

// TODO(bingo): the rest of the class.
class BingoDataManager : public MonoManager<BingoDataManager> {
public:
    void InitBingo(const BingoDataModel& /*bingo*/) {}
    void InitBingoTournaments(const std::vector<std::shared_ptr<BingoTournamentItemDataModel>>& /*list*/) {}
    struct BingoCardLimitDataModel {
        int pCardCap = 0;
    };

    int NumberOfPrizeRoundCards() const { return 0; }

    BingoCardLimitDataModel cardLimits;
};
