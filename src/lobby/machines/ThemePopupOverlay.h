#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(lobby): the rest of the class.
class ThemePopupOverlay : public BaseGameBundleOverlay<ThemePopupOverlay> {};
