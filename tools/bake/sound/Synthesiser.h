#pragma once

#include "tools/bake/sound/Score.h"

/// Plays a score at the clips' sample rate and at no particular level. Throws on an unknown voice.
std::vector<float> Synthesise(const Score& score);
