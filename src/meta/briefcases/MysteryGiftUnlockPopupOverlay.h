#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(meta): the rest of the class.
class MysteryGiftUnlockPopupOverlay : public BaseGameBundleOverlay<MysteryGiftUnlockPopupOverlay> {};
