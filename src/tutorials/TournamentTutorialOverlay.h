#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class TournamentTutorialOverlay : public BaseOverlay<TournamentTutorialOverlay> {
public:
    bool isOnTutorial = false;
};
