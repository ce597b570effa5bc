#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class PostGameTutorialOverlay : public BaseOverlay<PostGameTutorialOverlay> {
public:
    void OpenFromPlacement(const std::string& /*placement*/) {}

    bool isOnTutorial = false;
};
