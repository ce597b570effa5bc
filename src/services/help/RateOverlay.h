#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(profile): the rest of the class.
class RateOverlay : public BaseOverlay<RateOverlay> {};
