#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(meta): the rest of the class.
class FreeSpinOverlay : public BaseGameBundleOverlay<FreeSpinOverlay> {};
