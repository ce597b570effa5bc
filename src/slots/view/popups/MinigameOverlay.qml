import QtQuick
import Brivana

SlotsFanfare {
    id: root
    property alias animator: motion

    headline: "BONUS GAME!"
    picture: "icons/gift"
    material: "blue"
    light: "#a062c2ff"

    Motion {
        id: motion
        parent: root
        initial: "Announce"
        Clip {
            name: "Announce"
            PauseAnimation { duration: 2000 }
            ScriptAction { script: motion.raise("OnAnimationEnded") }
        }
    }
}
