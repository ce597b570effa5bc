#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class SlotsTutorialOverlay : public BaseOverlay<SlotsTutorialOverlay> {
public:
    static bool HasCompletedPartOne() { return true; }
    static bool HasCompletedPartTwo() { return true; }
    void NextScreen() {}
    bool isOnTutorial = false;
    int startingBet = 0;
};
