import QtQuick
import Brivana

Item {
    id: root
    property real flightSeconds: 2
    property alias picture: picture.source
    // From 0 at the start of its flight to 1 at the end.
    property real progress: 0
    readonly property Item image: picture

    width: 100
    height: 100
    scale: Math.min(1, progress * 8) * (1 + 0.55 * Math.sin(progress * Math.PI))

    Glow { size: 210; tint: "#90fff3a0"; anchors.centerIn: parent }
    Picture { id: picture; rotation: 24 * Math.sin(root.progress * Math.PI * 3); anchors.fill: parent }
}
