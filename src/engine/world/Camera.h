#pragma once

#include "core/Geometry.h"
#include "engine/Sprite.h"

/// The one view: orthographic, centred on the world's origin, y up.
namespace Camera {

/// Half the height of the view, in world units.
inline constexpr float orthographicSize = 5;

/// Width over height.
float Aspect();
Vector2 PixelSize();
/// The size of a full-screen canvas: 2048 x 1536 at 4:3, 2541 x 1429 at 16:9.
Vector2 CanvasSize();
/// In pixels from the bottom-left corner. A window has no notch, so here it is the whole screen.
Rect SafeArea();

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 WorldToViewport(Vector2 world);
Vector2 ViewportToWorld(Vector2 viewport);

/// What a part of the world looks like now.
Sprite Capture(Rect worldBounds);

} // namespace Camera
