#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class MainLobbyTutorialOverlay : public BaseOverlay<MainLobbyTutorialOverlay> {
public:
    void SkipTutorial() { Close(); }
    bool isOnTutorial = false;
};
