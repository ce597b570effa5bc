#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class BingoTutorialOverlay : public BaseOverlay<BingoTutorialOverlay> {
public:
    static bool HasCompletedPartOne() { return true; }
    static bool HasCompletedPartTwo() { return true; }
    void NextScreen() {}

    bool isOnTutorial = false;
};
