#include "engine/quick/items/Baked.h"

QObject* Baked::Layer() const {
    return qvariant_cast<QObject*>(property("layer"));
}

void Baked::componentComplete() {
    TickedItem::componentComplete();
    Layer()->setProperty("smooth", true);
    Layer()->setProperty("enabled", true);
    setOpacity(0.999); // At 1 the software renderer takes the texture for opaque.
    Tick(0);
}

void Baked::Tick(float) {
    // As sharp as the painted items inside: their textures have the same pixels to a canvas unit.
    const qreal oversampled = Surface::RasterScale() / Surface::World().scale();
    const QSizeF onScreen = mapRectToScene(boundingRect()).size() * oversampled;
    const QSize pixels = onScreen.toSize().expandedTo({1, 1});
    if (Layer()->property("textureSize").toSize() != pixels) Layer()->setProperty("textureSize", pixels);
}
