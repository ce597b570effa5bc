import QtQuick
import Brivana

Overlay {
    sortingOrder: Layers.spinner

    // A wait, no dialog: the back key leaves the screen under it even while its request is sent again.
    Scrim { strength: 0.55; holdsBackKey: false }
    Glow { size: 620; tint: "#90a04dff"; anchors.centerIn: parent }
    Spinner { size: 300; anchors.centerIn: parent }
    Picture {
        source: "icons/coin"
        size: 150
        anchors.centerIn: parent
        Pulse on scale {}
    }
}
