#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(meta): the rest of the class.
class GachaOverlay : public BaseGameBundleOverlay<GachaOverlay> {};
