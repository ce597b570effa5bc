import QtQuick
import Brivana

// Fits the video into its rectangle, in a gold frame.
Item {
    id: root
    readonly property Item broadcastTexture: video

    Well { radius: 22; rim: Style.gold; rimWidth: 8; anchors { fill: video; margins: -12 } }
    Item {
        id: video
        // Width over height.
        property real aspect: 16 / 9
        visible: false
        width: Math.min(root.width, root.height * aspect)
        height: width / aspect
        anchors.centerIn: parent
    }
    Tag {
        visible: video.visible
        text: "LIVE"
        tint: Style.red
        size: 48
        anchors { left: video.left; top: video.top; margins: 30 }
        Pulse on scale { running: video.visible }
    }
}
