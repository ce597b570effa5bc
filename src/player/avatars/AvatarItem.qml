import QtQuick
import Brivana

Touchable {
    id: root
    readonly property Item button: root
    property alias m_avatarImage: picture
    property alias m_titleText: name
    property string placeholder: "profile/silhouette"
    property bool selected: false

    Card {
        anchors { fill: parent; margins: 14 }
        tint: root.selected ? Style.pink : "#3d1a85"
        rim: root.selected ? Style.gold : "#7a4fdc"
        rimWidth: root.selected ? 8 : 4

        Glow { size: 320; tint: "#50ffffff"; anchors.centerIn: picture }
        Picture { id: picture; y: 20; size: parent.height - 100; anchors.horizontalCenter: parent.horizontalCenter }
        Title { id: name; size: 44; height: 76; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 } }
        Picture { source: "icons/check"; visible: root.selected; size: 76; anchors { right: parent.right; margins: 16; top: parent.top } }
    }
}
