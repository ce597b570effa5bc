import QtQuick
import Brivana

// The title of a panel.
Slab {
    id: root
    property alias text: label.text
    property alias size: label.size
    property real maximumWidth: 1400
    readonly property real textWidth: label.implicitWidth

    implicitWidth: Math.min(maximumWidth, Math.max(size * 8, textWidth + size * 2))
    implicitHeight: size * 1.8
    radius: size * 0.55
    tint: Style.pink
    rim: Style.gold
    rimWidth: size / 10
    gloss: 0.4
    shadow: 16

    Title {
        id: label
        size: 80
        outlineColor: Qt.darker(root.tint, 2.8)
        anchors { fill: parent; leftMargin: size / 2; rightMargin: size / 2 }
    }
}
