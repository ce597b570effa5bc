#pragma once

#include "bingo/data/BingoListModels.h"
#include "shell/bases/BaseOverlay.h"

// TODO(bingo): the rest of the class.
class BingoMenuOverlay : public BaseOverlay<BingoMenuOverlay> {
public:
    void OpenWithGame(const BingoRoundPtr&, const BingoTournamentPtr&, int /*maxCards*/) {}
    void OnClickBack() {}
};
