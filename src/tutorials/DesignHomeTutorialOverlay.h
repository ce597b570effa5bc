#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(tutorials): the rest of the class.
class DesignHomeTutorialOverlay : public BaseGameBundleOverlay<DesignHomeTutorialOverlay> {
public:
    static bool HasCompletedTutorial() { return true; }
    bool isOnTutorial = false;
};
