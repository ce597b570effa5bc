#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(social): the rest of the class.
class BroadcastOverlay : public BaseOverlay<BroadcastOverlay> {
public:
    void OpenCurrent() {}
};
