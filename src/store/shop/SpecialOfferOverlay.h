#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(store): the rest of the class.
class SpecialOfferOverlay : public BaseOverlay<SpecialOfferOverlay> {};
