#pragma once

#include "shell/bases/BaseOverlay.h"

class BingoController;

// TODO(bingo): the rest of the class.
class BingoHUD : public BaseOverlay<BingoHUD> {
public:
    using BaseOverlay::Close;
    void Close(const std::string& /*source*/) {}
    /// Of the round's tournament, else of the biggest active one; none when there is neither.
    std::optional<std::string> ShownTournamentId() const { return {}; }

    Weak<BingoController> controller;
};
