#pragma once

#include "shell/bases/BaseOverlay.h"

/// What each membership brings. The table is all in the template.
class VIPTableOverlay : public BaseOverlay<VIPTableOverlay> {
    Button closeButton{this, "closeButton", [this] { Close(); }};
};
