import QtQuick
import Brivana

// Code sets `fill` through an Image, and `text` through a Label.
Well {
    id: root
    property real fill: 0
    property alias barTint: bar.tint
    property alias text: label.text

    implicitWidth: 480
    implicitHeight: 56
    radius: height / 2

    Slab {
        id: bar
        x: 5; y: 5
        visible: root.fill > 0
        width: height + (root.width - 10 - height) * Math.min(root.fill, 1)
        height: root.height - 10
        radius: height / 2
        tint: Style.green
        rimWidth: 2
        gloss: 0.5
        lip: 0
    }
    Title { id: label; size: root.height * 0.64; anchors.fill: parent }
}
