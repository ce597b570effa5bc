#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(prizes): the rest of the class.
class ClaimCashPromptOverlay : public BaseOverlay<ClaimCashPromptOverlay> {};
