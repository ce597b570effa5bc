import QtQuick
import Brivana

Picture {
    id: root
    source: "effects/spinner"
    size: 160

    NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 1100; loops: Animation.Infinite }
}
