import QtQuick
import Brivana

// A symbol that beats in a burst of light. A tall picture hangs down from the top of its cell.
ThemeEffect {
    id: root
    default property alias badges: face.data
    readonly property bool tall: face.implicitHeight > 2 * face.implicitWidth

    Glow { anchors { fill: face; margins: -root.width * 0.3 } tint: root.accent }
    Rays { anchors.centerIn: face; size: root.width * 1.5; tint: Style.gold }
    Picture {
        id: face
        width: root.width
        height: root.height * (root.tall ? 3 : 1)
        source: root.picture

        Pulse on scale { running: root.visible; to: root.tall ? 1.04 : 1.14; duration: 700 }
    }
    Sparkles { anchors.fill: face; rate: 8; size: root.width * 0.28 }
}
