import QtQuick
import Brivana
import ".."

// A lettered card, trimmed with something of its machine.
Item {
    id: root
    property var colors
    property string letter
    property color tint
    property string glyph

    Light { anchors { fill: parent; margins: 10 } tint: Qt.alpha(root.tint, 0.4) }
    Lettering {
        anchors.fill: letter
        text: root.letter; size: letter.size; outline: 0.085; outlineColor: root.colors.frame; drop: 0.04
    }
    Lettering {
        id: letter
        anchors { fill: parent; bottomMargin: 10 }
        text: root.letter; size: text.length > 1 ? 168 : 184; outline: 0.05; drop: 0
        tint: root.tint
        color: Qt.tint(tint, "#70ffffff")
    }
    Figure { x: 194; y: 192; glyph: root.glyph; size: 72; rotation: 14 }
}
