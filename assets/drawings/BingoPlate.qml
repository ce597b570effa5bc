import QtQuick
import Brivana

// A rimmed board that fills the picture: a card, one of its squares, or the prize panel.
Item {
    id: root
    property color tone
    property color edge: Style.gold
    property real edgeWidth: 8
    property real corner: 44
    property real depth: 10
    property bool radiant: false

    Slab {
        anchors { fill: parent; margins: 1; bottomMargin: root.depth + 1 }
        tint: root.tone
        rim: root.edge
        rimWidth: root.edgeWidth
        radius: root.corner
        gloss: 0.12
        lip: root.depth
    }
    Light { visible: root.radiant; width: root.width; height: width; anchors.centerIn: parent; tint: "#70ffd23f" }
    Sunburst { visible: root.radiant; width: root.width; height: width; anchors.centerIn: parent; tint: "#80ffe9a0" }
}
