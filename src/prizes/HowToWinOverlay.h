#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(prizes): the rest of the class.
class HowToWinOverlay : public BaseOverlay<HowToWinOverlay> {};
