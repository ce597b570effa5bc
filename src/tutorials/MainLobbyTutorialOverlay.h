#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class MainLobbyTutorialOverlay : public BaseOverlay<MainLobbyTutorialOverlay> {
public:
    static bool HasCompletedTutorial() { return true; }
    void HighlightObject(const Node& /*object*/, bool /*tappable*/) {}
    int currentScreen = -1;
    void SkipTutorial() { Close(); }
    bool isOnTutorial = false;
};
