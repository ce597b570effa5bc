import QtQuick
import Brivana

Picture {
    id: root
    property Item wheel
    property alias motion: motion

    source: "meta/wheel_pointer"
    size: 230

    Motion {
        id: motion
        Clip {
            name: "Tick"
            NumberAnimation {
                target: root; property: "rotation"
                from: 26 * (motion.parameters.direction ?? 0); to: 0; duration: 260; easing.type: Easing.OutBack
            }
        }
    }
}
