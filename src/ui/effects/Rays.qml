import QtQuick
import Brivana

// A slowly turning sunburst.
Picture {
    id: root
    property bool turning: true

    source: "effects/rays"
    size: 500
    tint: "#a0ffffff"

    NumberAnimation on rotation { running: root.visible && root.turning; from: 0; to: 360; duration: 40000; loops: Animation.Infinite }
}
