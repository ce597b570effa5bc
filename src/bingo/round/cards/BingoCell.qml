import QtQuick
import Brivana

Touchable {
    id: root
    property int m_type
    property bool daubed: false
    property alias m_valueText: number
    property alias m_hint: hint
    property alias m_free: free
    property alias m_prizeIcon: prize

    pressedScale: 0.9

    Picture {
        anchors.fill: parent
        source: prize.visible ? "bingoround/square_hot" : "bingoround/square"
        mode: Picture.Stretch
    }
    Item {
        id: hint
        visible: false
        anchors.fill: parent
        Rectangle {
            id: ring
            visible: !root.daubed
            anchors.fill: parent
            radius: 24
            color: "#5535c93a"
            border { width: 9; color: Style.green }
            Pulse on scale { running: ring.visible }
        }
    }
    Picture {
        id: mark
        visible: root.daubed || free.visible
        source: "bingoround/daub"
        size: Math.min(root.width, root.height) - 14
        anchors { centerIn: parent; verticalCenterOffset: -2 }
        NumberAnimation on scale { running: root.daubed; from: 1.7; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
    Picture { id: free; visible: false; source: "icons/star"; size: mark.size * 0.74; anchors.centerIn: mark }
    Label {
        id: number
        visible: !free.visible
        anchors.fill: mark
        family: Style.displayFont
        size: 74
        color: root.daubed ? "white" : "#1c0a45"
    }
    Picture {
        id: prize
        visible: false
        size: 62
        opacity: root.daubed ? 0 : 1
        scale: root.daubed ? 3 : 1
        anchors { right: parent.right; top: parent.top; margins: -8 }
        Behavior on opacity { NumberAnimation { duration: 450 } }
        Behavior on scale { NumberAnimation { duration: 450 } }
    }
}
