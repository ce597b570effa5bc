#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(social): the rest of the class.
class InboxOverlay : public BaseGameBundleOverlay<InboxOverlay> {};
