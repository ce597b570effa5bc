import QtQuick
import Brivana

// What the cabinet shows behind its reels: its glow, its frame and the panel under the symbols.
Item {
    id: root
    property color metal: Style.gold
    readonly property Item glow: glow
    readonly property Item panel: panel

    width: SlotsGrid.width
    height: SlotsGrid.height

    Picture { id: glow; anchors { fill: parent; margins: -260 } mode: Picture.Stretch }
    Slab {
        anchors { fill: parent; margins: -SlotsGrid.rim }
        tint: Qt.lighter(root.metal, 1.12); rim: Qt.lighter(root.metal, 1.6)
        radius: 48; rimWidth: 4; gloss: 0.1; lip: 10; shadow: 36
    }
    Picture { id: panel; anchors.fill: parent; mode: Picture.Stretch }
}
