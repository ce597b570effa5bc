#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(slots-view): the rest of the class.
class BigWinOverlay : public BaseOverlay<BigWinOverlay> {};
