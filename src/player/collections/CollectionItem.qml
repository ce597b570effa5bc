import QtQuick
import QtQuick.Layouts
import Brivana

Well {
    id: root
    property alias m_collectionText: count
    property alias m_name: name
    property alias m_icon: icon
    property bool owned: false

    rim: owned ? Style.gold : "#7a4fdc"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Glow { visible: root.owned; size: 250; tint: "#b0c58cff"; anchors.centerIn: icon }
    Picture {
        id: icon
        y: 14
        size: 180
        greyed: !root.owned
        opacity: root.owned ? 1 : 0.4
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Caption {
        id: name
        size: 30
        wrap: true
        lineSpacing: 0.85
        color: root.owned ? Style.cream : Style.lilac
        anchors { fill: parent; margins: 8; topMargin: 190 }
    }
    Badge {
        id: count
        tint: root.owned ? Style.green : Style.grey
        anchors { right: parent.right; top: parent.top; margins: -6 }
    }
}
