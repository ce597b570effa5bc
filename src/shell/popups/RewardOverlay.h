#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(prizes): the rest of the class.
class RewardOverlay : public BaseOverlay<RewardOverlay> {};
