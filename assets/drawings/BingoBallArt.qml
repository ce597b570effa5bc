import QtQuick
import Brivana

// A glossy ball with a blank disc for its number or prize.
Item {
    id: root
    property color tone
    property color face: "#fffdf4"

    Rectangle { x: 10; y: 16; width: 236; height: 236; radius: 118; color: Qt.darker(root.tone, 3) }
    Rectangle {
        x: 10; y: 6; width: 236; height: 236; radius: 118
        border { width: 5; color: Qt.lighter(root.tone, 1.45) }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.tone, 1.3) }
            GradientStop { position: 0.5; color: root.tone }
            GradientStop { position: 1; color: Qt.darker(root.tone, 1.7) }
        }
    }
    Rectangle {
        x: 44; y: 40; width: 168; height: 168; radius: 84
        border { width: 5; color: Qt.darker(root.tone, 1.5) }
        gradient: Gradient {
            GradientStop { position: 0.4; color: root.face }
            GradientStop { position: 1; color: Qt.darker(root.face, 1.14) }
        }
    }
    Light { x: 22; y: 8; width: 110; height: 110; tint: "#d0ffffff" }
}
