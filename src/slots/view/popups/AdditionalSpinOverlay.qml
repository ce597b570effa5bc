import QtQuick
import Brivana

SlotsFanfare {
    id: root
    property alias count: count
    property alias animator: motion

    headline: "FREE SPINS!"
    picture: "icons/free_spin"
    material: "green"
    light: "#a06dffa0"

    Title { id: count; size: 380; material: "gold" }

    Motion {
        id: motion
        parent: root
        initial: "Announce"
        Clip {
            name: "Announce"
            NumberAnimation { target: count; property: "scale"; from: 0; to: 1; duration: 1100; easing.type: Easing.OutElastic }
            PauseAnimation { duration: 1500 }
            ScriptAction { script: motion.raise("OnAnimationEnded") }
        }
    }
}
