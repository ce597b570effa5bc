#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tournaments): the rest of the class.
class TournamentLobby : public BaseOverlay<TournamentLobby> {
public:
    void AdjustMenus() {}

private:
    bool OpensWhileClosing() const override { return true; }
};
