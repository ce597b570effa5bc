import QtQuick
import Brivana

// Dims what lies behind and keeps taps from it. The screen or panel of a class of its own that it lies in is a
// dialog to the back key, which then goes no further.
Pressable {
    property alias strength: veil.opacity
    // Whether the back key stops at what it lies in: a wait lets the key pass under it.
    property bool holdsBackKey: true

    anchors.fill: parent
    blocker: true

    Rectangle { id: veil; anchors.fill: parent; color: "#08021a"; opacity: 0.8 }
}
