#pragma once

#include "shell/bases/BaseOverlay.h"

// TODO(lobby): the rest of the class.
class ThemesOverlay : public BaseOverlay<ThemesOverlay> {};
