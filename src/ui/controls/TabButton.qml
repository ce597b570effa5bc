import QtQuick
import Brivana

// One of a ToggleGroup.
Checkable {
    id: root
    property alias text: label.text
    property alias picture: picture.source

    caption: text
    implicitWidth: 380
    implicitHeight: 112
    Accessible.role: Accessible.PageTab
    Accessible.name: caption

    Card {
        anchors.fill: parent
        scale: root.pressed ? 0.95 : 1
        tint: root.checked ? Style.pink : "#3d1a85"
        rim: root.checked ? Style.gold : "#7a4fdc"
        gloss: root.checked ? 0.4 : 0.1

        Row {
            anchors.centerIn: parent
            spacing: 12

            Picture { id: picture; visible: !empty; size: root.height * 0.68 }
            Title {
                id: label
                size: root.height * 0.42
                width: Math.min(implicitWidth, root.width - 40 - (picture.empty ? 0 : picture.width + 12))
                height: picture.height
            }
        }
    }
}
