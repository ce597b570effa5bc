#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

enum class GatchaType { BRONZE, SILVER, GOLD };

// TODO(meta): the rest of the class.
class GachaConfirmOverlay : public BaseGameBundleOverlay<GachaConfirmOverlay> {
public:
    void Open(GatchaType /*p_type*/, Action /*p_callback*/) {}
};
