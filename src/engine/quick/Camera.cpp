/*
 * Converts between world units, viewport fractions and window pixels. The view is centred on the
 * world's origin, which lies at viewport (0.5, 0.5), and its height is twice `orthographicSize`;
 * the width follows from the window's shape.
 */
#include "engine/world/Camera.h"

#include "engine/quick/SpriteData.h"
#include "engine/quick/Surface.h"

namespace {

Vector2 ViewSize() {
    // A size of 5 in a window of 1600 by 1200 shows about 13.3 by 10 units.
    return Vector2{Camera::Aspect(), 1} * (2 * Camera::orthographicSize);
}

Vector2 ToVector(QSizeF size) {
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

} // namespace

float Camera::Aspect() {
    return PixelSize().x / PixelSize().y;
}

Vector2 Camera::PixelSize() {
    return ToVector(Surface::Window().size());
}

Vector2 Camera::CanvasSize() {
    return ToVector(Surface::World().size());
}

Rect Camera::SafeArea() {
    return {{}, PixelSize()};
}

Vector2 Camera::WorldToViewport(Vector2 world) {
    return {world.x / ViewSize().x + 0.5f, world.y / ViewSize().y + 0.5f};
}

Vector2 Camera::ViewportToWorld(Vector2 viewport) {
    return {(viewport.x - 0.5f) * ViewSize().x, (viewport.y - 0.5f) * ViewSize().y};
}

Sprite Camera::Capture(Rect worldBounds) {
    const QImage screen = Surface::Grab();
    const auto pixel = [&screen](Vector2 world) {
        const Vector2 viewport = WorldToViewport(world);
        // Image rows count downwards while the viewport's y grows upwards.
        return QPointF(viewport.x * screen.width(), (1 - viewport.y) * screen.height());
    };
    // That flip puts `min` below `max`, so the rectangle is normalized before it is clipped to the
    // screen.
    const QRect area = QRectF(pixel(worldBounds.min), pixel(worldBounds.max)).normalized().toRect() & screen.rect();
    return area.isEmpty() ? Sprite() : SpriteData::FromImage(screen.copy(area));
}
