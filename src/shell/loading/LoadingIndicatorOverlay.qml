import QtQuick
import Brivana

Overlay {
    sortingOrder: Layers.spinner

    Scrim { strength: 0.55 }
    Glow { size: 620; tint: "#90a04dff"; anchors.centerIn: parent }
    Spinner { size: 300; anchors.centerIn: parent }
    Picture {
        source: "icons/coin"
        size: 150
        anchors.centerIn: parent
        Pulse on scale {}
    }
}
