#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(profile): the rest of the class.
class GuestOverlay : public BaseGameBundleOverlay<GuestOverlay> {};
