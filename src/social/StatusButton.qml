import QtQuick
import Brivana

// A row's button. Switched off it lies flat but keeps its colour, which then tells the row's status.
Touchable {
    id: root
    property alias text: label.text
    property color tint: interactable ? Style.green : Style.grey

    caption: text
    implicitWidth: 470
    implicitHeight: 124

    Slab {
        anchors.fill: parent
        radius: 40
        tint: root.interactable ? root.tint : Qt.darker(root.tint, 1.35)
        gloss: root.interactable ? 0.45 : 0
        lip: root.interactable ? 10 : 0
    }
    Title {
        id: label
        size: 54
        outlineColor: Qt.darker(root.tint, 2.8)
        anchors { fill: parent; margins: 24 }
    }
}
