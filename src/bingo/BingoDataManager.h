#pragma once

#include "shell/bases/MonoManager.h"

// TODO(bingo): the rest of the class.
class BingoDataManager : public MonoManager<BingoDataManager> {
public:
    struct BingoCardLimitDataModel {
        int pCardCap = 0;
    };

    int NumberOfPrizeRoundCards() const { return 0; }

    BingoCardLimitDataModel cardLimits;
};
