#include "engine/quick/items/Baked.h"

#include <QSGRendererInterface>

QObject* Baked::Layer() const {
    return qvariant_cast<QObject*>(property("layer"));
}

void Baked::componentComplete() {
    TickedItem::componentComplete();
    Layer()->setProperty("enabled", true);
    setOpacity(0.999); // At 1 the software renderer takes the texture for opaque.
    Tick(0);
}

void Baked::Tick(float) {
    // One texture pixel to a pixel of the window: drawn unfiltered, that is as sharp as it gets and costs least to
    // draw. Only a turned layer needs filtering.
    const QRectF onScreen = mapRectToScene(boundingRect());
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels = (onScreen.size() * ratio).toSize().expandedTo({1, 1});
    const bool upright = qAbs(mapToScene({width(), 0}).y() - mapToScene({0, 0}).y()) < 0.01;
    // The software renderer draws an unfiltered layer as opaque, and gains nothing by it.
    const bool smooth =
        !upright || Surface::Window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (Layer()->property("textureSize").toSize() != pixels) Layer()->setProperty("textureSize", pixels);
    if (Layer()->property("smooth").toBool() != smooth) Layer()->setProperty("smooth", smooth);
}
