import QtQuick
import Brivana

// The word across the foot of a symbol.
Slab {
    property alias text: word.text
    property alias size: word.size
    property alias wordTint: word.tint

    width: 240; height: 68
    radius: 22; rim: "#ffd23f"; rimWidth: 5; gloss: 0.4; lip: 5

    Lettering {
        id: word
        anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: -8; bottomMargin: -6 }
        size: 54
        tint: "#fff3c0"
        outlineColor: Qt.darker(parent.tint, 3)
    }
}
