#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class TournamentTutorialOverlay : public BaseOverlay<TournamentTutorialOverlay> {
public:
    static bool HasCompletedPartOne() { return true; }
    static bool HasCompletedPartTwo() { return true; }

    bool isOnTutorial = false;
};
