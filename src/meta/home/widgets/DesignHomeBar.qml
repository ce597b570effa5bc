import QtQuick
import Brivana

// The band along the foot of the room that each mode fills.
Item {
    visible: false
    height: 250
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

    Panel { radius: 0; lip: 0; tint: Style.plum; rimWidth: 6; anchors { fill: parent; margins: -20; topMargin: 0 } }
    Pressable { blocker: true; anchors.fill: parent }
}
