import QtQuick
import Brivana

// Dims what lies behind and keeps taps from it.
Pressable {
    property alias strength: veil.opacity

    anchors.fill: parent
    blocker: true

    Rectangle { id: veil; anchors.fill: parent; color: "#08021a"; opacity: 0.8 }
}
