#pragma once

#include "engine/widgets/Image.h"

#include <cstdint>

namespace Digits {

/// The built-in strip of the ten digits, index = digit.
const std::vector<Sprite>& Strip();
/// Spreads a number over its places, most significant first; places before its first digit are hidden, so show it after
/// switching the places on. A number too large for the places shows all nines, never a picture that the strip lacks.
void Show(const std::vector<Image>& places, int64_t value);

} // namespace Digits
