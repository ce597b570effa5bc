/*
 * Registers the item classes as version 1.0 of one QML module, which has to happen before any QML
 * that imports it is loaded.
 */
#include "engine/quick/items/Items.h"

#include "engine/quick/items/Baked.h"
#include "engine/quick/items/Checkable.h"
#include "engine/quick/items/Culler.h"
#include "engine/quick/items/LabelItem.h"
#include "engine/quick/items/Motion.h"
#include "engine/quick/items/Particles.h"
#include "engine/quick/items/Picture.h"
#include "engine/quick/items/Polyline.h"
#include "engine/quick/items/SlabItem.h"

#include <QQmlEngine>

void RegisterItems() {
    constexpr const char* module = "Brivana";
    qmlRegisterType<Baked>(module, 1, 0, "Baked");
    // Baked.cpp names this type in the QML text from which it makes its copy component.
    qmlRegisterType<BakedCopy>(module, 1, 0, "BakedCopy");
    qmlRegisterType<Checkable>(module, 1, 0, "Checkable");
    qmlRegisterType<Culler>(module, 1, 0, "Culler");
    // The QML name drops the class's suffix, as it does for SlabItem.
    qmlRegisterType<LabelItem>(module, 1, 0, "Label");
    qmlRegisterType<Motion>(module, 1, 0, "Motion");
    qmlRegisterType<Particles>(module, 1, 0, "Particles");
    qmlRegisterType<Picture>(module, 1, 0, "Picture");
    qmlRegisterType<Polyline>(module, 1, 0, "Polyline");
    qmlRegisterType<Pressable>(module, 1, 0, "Pressable");
    qmlRegisterType<SlabItem>(module, 1, 0, "Slab");
    qmlRegisterType<ToggleGroup>(module, 1, 0, "ToggleGroup");
}
