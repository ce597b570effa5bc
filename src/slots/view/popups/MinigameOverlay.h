#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(slots-view): the rest of the class.
class MinigameOverlay : public BaseGameBundleOverlay<MinigameOverlay> {};
