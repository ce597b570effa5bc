#pragma once

#include "core/Geometry.h"

#include <string>

/// Real input events, sent to the window. Points are in its pixels, from the top left.
namespace Hands {

void Press(Vector2 point);
/// With the button held.
void Move(Vector2 point);
void Release(Vector2 point);
void PressBack();
/// False when no text field is in view.
bool Type(const std::string& text);

} // namespace Hands
