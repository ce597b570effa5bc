#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(bingo): the rest of the class.
class BingoLobby : public BaseOverlay<BingoLobby> {
public:
    void AdjustMenus() {}

private:
    bool OpensWhileClosing() const override { return true; }
};
