#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(tutorials): the rest of the class.
class SlotsTutorialOverlay : public BaseOverlay<SlotsTutorialOverlay> {
public:
    bool isOnTutorial = false;
};
