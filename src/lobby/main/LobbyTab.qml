import QtQuick
import QtQuick.Layouts
import Brivana

Touchable {
    id: root
    property alias picture: picture.source
    property bool selected: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: width

    Card {
        anchors.fill: parent
        radius: 44
        tint: root.selected ? Style.pink : "#3d1a85"
        rim: root.selected ? Style.gold : "#7a4fdc"
        rimWidth: root.selected ? 7 : 4
        gloss: root.selected ? 0.35 : 0.12
        shadow: root.selected ? 28 : 0
        shadowColor: "#b0ff5fb0"
    }
    Glow { visible: root.selected; size: picture.size * 1.7; tint: "#b0fff3a0"; anchors.centerIn: picture }
    Picture {
        id: picture
        size: Math.min(root.height - 88, root.width * 0.6)
        anchors { centerIn: parent; verticalCenterOffset: -26 }

        Pulse on scale { running: root.selected && root.visible; to: 1.1; alwaysRunToEnd: true }
    }
    Title {
        text: root.caption
        size: 44
        height: 56
        outlineColor: root.selected ? "#570a35" : "#26094f"
        anchors {
            left: parent.left
            right: parent.right
            top: picture.bottom
            leftMargin: 14
            rightMargin: 14
            topMargin: 2
        }
    }
}
