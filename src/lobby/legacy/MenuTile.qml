import QtQuick
import Brivana

// A big way into a game, on the older home screen.
Touchable {
    id: root
    property alias picture: picture.source
    property color tint: "#3d1a85"
    property bool comingSoon: false

    interactable: !comingSoon
    pressedScale: 0.96

    Card {
        anchors.fill: parent
        radius: 52
        tint: root.comingSoon ? "#4a4560" : root.tint
        rim: root.comingSoon ? Style.grey : Style.gold
        rimWidth: 8
        gloss: 0.3
        shadow: 24
    }
    Glow { visible: !root.comingSoon; size: picture.size * 1.6; tint: "#70fff3a0"; anchors.centerIn: picture }
    Picture {
        id: picture
        size: Math.min(root.height - 130, root.width * 0.6)
        greyed: root.comingSoon
        anchors { centerIn: parent; verticalCenterOffset: -34 }
    }
    Title {
        text: root.caption
        size: Math.min(80, root.height * 0.16)
        height: size * 1.2
        outlineColor: Qt.darker(root.tint, 2.6)
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 26 }
    }
    Tag { visible: root.comingSoon; text: "COMING SOON"; size: 44; rotation: -8; anchors.centerIn: parent }
}
