import QtQuick
import Brivana

// On or off. Give it a `caption`.
Checkable {
    id: root

    implicitWidth: 190
    implicitHeight: 88
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption

    Well { anchors.fill: parent; radius: height / 2; tint: root.checked ? "#1f9a2c" : "#150530" }
    Slab {
        x: root.checked ? root.width - width - 7 : 7
        y: 5
        width: root.height - 14
        height: width
        radius: width / 2
        tint: root.checked ? Style.cream : Style.grey
        lip: 4
        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
    }
}
