import QtQuick
import Brivana

Item {
    id: ring
    property alias tone: stone.tone
    property color metal: Style.gold

    component Band: Rectangle {
        property real inset: 0
        x: 46 + inset; y: 84 + inset; width: 164 - 2 * inset; height: width
        radius: width / 2; color: "transparent"; antialiasing: true
    }

    Band { border { width: 30; color: Qt.darker(ring.metal, 1.9) } }
    Band { inset: 4; border { width: 21; color: ring.metal } }
    Band { inset: 8; border { width: 5; color: "#a0ffffff" } }
    Slab { x: 76; y: 82; width: 104; height: 46; radius: 22; tint: ring.metal; rim: Qt.darker(ring.metal, 1.7); rimWidth: 3; lip: 4 }
    Facets { id: stone; x: 68; y: 2; width: 120; height: 120; corners: 8 }
    Twinkle { x: 136; y: 0; width: 76; height: 76 }
}
