#pragma once

#include "engine/Component.h"

// TODO(tournaments): the rest of the class.
class TournamentHUD : public Component {
public:
    uint64_t Coins() const { return 0; }
    void CheckIfFinishedTournamentFully() {}
};
