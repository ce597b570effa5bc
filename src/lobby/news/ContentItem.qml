import QtQuick
import Brivana

// A downloaded picture in a gold frame, with the time that it has left.
Touchable {
    id: root
    property real radius: 36
    property real countdownSize: 34
    readonly property Item backgroundImage: picture
    readonly property Item countdownGroup: countdown
    readonly property Item countdownText: countdown

    pressedScale: 0.96

    BakedFace {
        Slab { radius: root.radius; tint: Style.gold; rim: "#fff3a0"; rimWidth: 3; lip: 8; gloss: 0; anchors.fill: parent }
        Picture { id: picture; mode: Picture.Cover; radius: root.radius - 6; anchors { fill: parent; margins: 7 } }
        Tag {
            id: countdown
            visible: false
            size: root.countdownSize
            tint: Style.plum
            width: Math.min(size * 5.4, root.width)
            height: size * 1.55
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.width * 0.06 }
        }
    }
    Glint { rest: 4500; x: picture.x; y: picture.y; width: picture.width; height: picture.height }
}
