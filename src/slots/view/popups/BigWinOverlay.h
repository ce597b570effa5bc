#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(slots-view): the rest of the class.
class BigWinOverlay : public BaseOverlay<BigWinOverlay> {
public:
    using BaseOverlay::Open;
    void Open(int64_t /*p_targetValue*/, uint64_t /*p_interval*/, bool /*p_showDouble*/) {}
};
