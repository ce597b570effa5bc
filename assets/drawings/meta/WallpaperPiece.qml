import QtQuick
import Brivana

// One width of a wall. Widths hang side by side.
Furnishing {
    id: root

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(root.wall, 1.25) }
            GradientStop { position: 0.45; color: root.wall }
        }
    }
    Weave {
        piece: root; tint: root.cloth; width: parent.width; height: 540; step: 62.5
        opacity: root.pattern === "ornaments" ? 0.35 : 0.14
    }
    Rectangle { y: 530; width: parent.width; height: 220; color: Qt.tint(root.wall, Qt.alpha(root.wood, 0.6)) }
    Repeater {
        model: [25, 275]
        Padding {
            required property real modelData
            x: modelData; y: 572; width: 200; height: 118; radius: root.byCut(2, 12, 36)
            tint: Qt.tint(root.wall, Qt.alpha(root.wood, 0.5)); sunken: true
        }
    }
    Padding { x: -20; y: -6; width: 540; height: 36; tint: root.wood }
    Padding { x: -20; y: 524; width: 540; height: 22; tint: root.trim }
    Padding { x: -20; y: 716; width: 540; height: 36; tint: root.wood }
}
