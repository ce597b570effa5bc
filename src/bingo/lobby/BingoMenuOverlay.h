#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(bingo): the rest of the class.
class BingoMenuOverlay : public BaseOverlay<BingoMenuOverlay> {
public:
    void OnClickBack() {}
};
