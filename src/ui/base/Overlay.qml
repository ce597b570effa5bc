import QtQuick
import Brivana

// The root of every screen: a canvas as large as the window.
Item {
    property int sortingOrder: Layers.popup

    anchors.fill: parent
    z: sortingOrder
}
