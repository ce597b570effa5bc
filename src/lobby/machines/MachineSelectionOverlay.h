#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(lobby): the rest of the class.
class MachineSelectionOverlay : public BaseOverlay<MachineSelectionOverlay> {
public:
    void Init(int /*p_theme*/) {}
    int ShownTheme() const { return 0; }
};
