#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(legacy): the rest of the class.
class ThemesOverlay : public BaseOverlay<ThemesOverlay> {
public:
    void OpenPanel() {}
    void ClosePanel() {}
};
