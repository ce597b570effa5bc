import QtQuick
import Brivana

Item {
    id: root
    property string metal
    property bool open: false
    property alias motion: motion

    visible: false
    anchors.centerIn: parent

    Picture {
        id: box
        source: root.open ? `meta/open_${root.metal}` : `icons/briefcase_${root.metal}`
        size: 760
        x: -width / 2
        y: -height / 2
    }
    Glow { id: flash; size: 2600; opacity: 0; anchors.centerIn: parent }
    Sparkles { visible: root.open; burst: 40; rate: 0; speed: 1300; spread: 360; size: 120 }
    Motion {
        id: motion
        initial: "Open"

        Clip {
            name: "Open"
            PropertyAction { target: root; property: "open"; value: false }
            PropertyAction { target: box; properties: "scale,opacity"; value: 1 }
            PropertyAction { target: flash; property: "opacity"; value: 0 }
            PauseAnimation { duration: 100 }
            ScriptAction { script: motion.raise("playSFX") }
            ParallelAnimation {
                NumberAnimation {
                    target: box; property: "scale"; from: 1; to: 1.2; duration: 1200
                    easing.type: Easing.InQuad
                }
                SequentialAnimation {
                    loops: 6
                    NumberAnimation { target: box; property: "rotation"; from: 0; to: 7; duration: 50 }
                    NumberAnimation { target: box; property: "rotation"; from: 7; to: -7; duration: 100 }
                    NumberAnimation { target: box; property: "rotation"; from: -7; to: 0; duration: 50 }
                }
            }
            PropertyAction { target: root; property: "open"; value: true }
            NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 600 }
            ScriptAction { script: motion.raise("ShowFirstPrize") }
            NumberAnimation { target: box; property: "opacity"; from: 1; to: 0; duration: 300 }
        }
    }
}
