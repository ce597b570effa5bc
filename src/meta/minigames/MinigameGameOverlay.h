#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(meta): the rest of the class.
class MinigameGameOverlay : public BaseOverlay<MinigameGameOverlay> {};
