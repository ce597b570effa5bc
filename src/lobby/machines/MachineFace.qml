import QtQuick
import Brivana

// A machine's picture in a gold frame, over its name.
Item {
    id: root
    property alias name: label.text
    property alias tint: picture.tint
    property color frame: Style.gold
    readonly property Item picture: picture
    readonly property real radius: width * 0.1

    implicitWidth: 452
    implicitHeight: 452

    Slab {
        anchors.fill: parent
        radius: root.radius
        tint: root.frame
        rim: root.frame
        rimWidth: 11
        lip: 9
        shadow: 14
    }
    Picture { id: picture; mode: Picture.Cover; radius: root.radius - 9; anchors { fill: parent; margins: 10 } }
    Well {
        visible: label.text !== ""
        height: root.height * 0.17
        radius: height * 0.4
        rimWidth: 0
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }

        Title {
            id: label
            size: parent.height * 0.62
            material: "gold"
            anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        }
    }
}
