import QtQuick
import Brivana

// A streak of light that crosses its rectangle now and then.
Item {
    id: root
    property int rest: 3200
    property real progress: 0

    clip: true

    Glow {
        visible: root.progress > 0 && root.progress < 1
        x: root.progress * root.width - width / 2
        y: -root.height / 2
        width: root.width * 0.4
        height: root.height * 2
        rotation: 18
        opacity: 0.7 * Math.sin(root.progress * Math.PI)
    }
    SequentialAnimation on progress {
        running: root.visible
        loops: Animation.Infinite
        PauseAnimation { duration: root.rest }
        NumberAnimation { from: 0; to: 1; duration: 700; easing.type: Easing.InOutQuad }
    }
}
