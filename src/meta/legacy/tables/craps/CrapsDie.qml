import QtQuick
import Brivana

// A die in flight: it tumbles face down and lands on the face that it was given.
Item {
    id: die
    property alias m_sprite: face
    readonly property var m_diceSprites: ["tables/die_1", "tables/die_2", "tables/die_3", "tables/die_4", "tables/die_5", "tables/die_6"]
    property alias m_animator: motion

    width: 200
    height: 200

    Picture { id: blur; anchors.fill: parent; source: "tables/die_5"; visible: !face.visible }
    Picture { id: face; anchors.fill: parent; source: "tables/die_1" }
    Motion {
        id: motion
        Clip {
            name: "Roll"
            NumberAnimation { target: blur; property: "rotation"; from: 0; to: 1080; duration: 1100; easing.type: Easing.OutCubic }
            ScriptAction { script: motion.raise("DoneAnimation") }
        }
    }
}
