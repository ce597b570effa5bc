#pragma once

#include "shell/bases/BaseGameBundleOverlay.h"

// TODO(news): the rest of the class.
class NewsFeedOverlay : public BaseGameBundleOverlay<NewsFeedOverlay> {};
