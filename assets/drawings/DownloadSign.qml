import QtQuick
import Brivana

Item {
    Slab {
        x: 16
        y: 10
        width: 224
        height: 224
        radius: 112
        tint: Style.blue
        rim: "white"
        rimWidth: 12
        lip: 10
        gloss: 0.4
    }
    Polyline { anchors.fill: parent; color: "white"; thickness: 28; points: [Qt.point(0, -62), Qt.point(0, 40)] }
    Polyline {
        anchors.fill: parent
        color: "white"
        thickness: 28
        points: [Qt.point(-48, 0), Qt.point(0, 50), Qt.point(48, 0)]
    }
}
