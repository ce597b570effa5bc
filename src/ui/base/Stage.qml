import QtQuick
import Brivana

// A canvas that is always 10 world units high. Below it, code places nodes in world units.
Item {
    property int sortingOrder: Layers.stage
    readonly property real worldUnit: 144

    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: parent.width / scale
    height: 10 * worldUnit
    scale: parent.height / height
    z: sortingOrder
}
