#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class SweepstakesTutorialOverlay : public BaseOverlay<SweepstakesTutorialOverlay> {
public:
    bool isOnTutorial = false;
    static bool HasCompletedTutorial() { return true; }
};
