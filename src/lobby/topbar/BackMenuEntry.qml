import QtQuick
import Brivana

Touchable {
    id: root
    property alias text: label.text
    property alias picture: picture.source
    property color tint: "#3d1a85"

    implicitWidth: 490
    implicitHeight: 136

    Card { tint: root.tint; rim: Qt.lighter(root.tint, 1.6); gloss: 0.25; anchors.fill: parent }
    Picture { id: picture; size: 104; x: 22; anchors.verticalCenter: parent.verticalCenter }
    Title {
        id: label
        size: 50
        horizontalAlignment: Qt.AlignLeft
        anchors { fill: parent; leftMargin: 146; rightMargin: 20 }
    }
}
