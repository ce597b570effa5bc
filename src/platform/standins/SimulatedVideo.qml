import QtQuick
import Brivana

// What the live-video stand-in shows in place of a camera's picture.
Item {
    id: root
    readonly property real unit: height / 100
    property real sway: -1

    anchors.fill: parent
    clip: true

    SequentialAnimation on sway {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: 2200; easing.type: Easing.InOutSine }
        NumberAnimation { to: -1; duration: 2200; easing.type: Easing.InOutSine }
    }

    Picture { source: "shell/stage"; mode: Picture.Cover; anchors.fill: parent }
    Rays { size: 190 * root.unit; tint: "#60ffd23f"; anchors.centerIn: parent }
    Repeater {
        model: ["icons/slots", "icons/trophy"]
        Picture {
            required property int index
            required property string modelData
            readonly property int side: 2 * index - 1
            source: modelData
            size: 34 * root.unit
            rotation: side * 8 + root.sway * 5
            x: root.width / 2 + side * 60 * root.unit - width / 2
            y: (34 + side * root.sway * 4) * root.unit
        }
    }
    Picture {
        source: "shell/host_with_cash"
        size: 84 * root.unit
        rotation: root.sway * 3
        anchors { centerIn: parent; horizontalCenterOffset: root.sway * 3 * root.unit }
    }
    Sparkles { anchors.fill: parent }
    Tag { text: "SIMULATED VIDEO"; tint: Style.grey; anchors { right: parent.right; top: parent.top; margins: 30 } }
}
