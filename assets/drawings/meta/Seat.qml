import QtQuick
import Brivana
import ".."

// A sofa or an armchair, as wide as it is given.
Furnishing {
    id: root
    property int places: 1
    readonly property real arm: byCut(56, 76, 64)
    readonly property real soft: byCut(12, 36, 24)
    readonly property real base: height - 62
    readonly property real placeWidth: (width - 20 - 2 * arm) / places

    FloorShadow {}
    Repeater {
        model: [36, root.width - 66]
        Form {
            required property real modelData
            path: `M${modelData} ${root.base - 5} h30 l-8 44 h-14 Z`; tint: root.wood
        }
    }
    Form {
        readonly property real span: root.width - 80
        path: `M40 ${root.base} V70 ` + root.byCut(
            `v-26 q0 -14 14 -14 h${span - 28} q14 0 14 14`,
            `q0 -60 ${span / 2} -60 t${span / 2} 60`,
            `c${span * 0.1} -50 ${span * 0.3} 10 ${span / 2} -60 c${span * 0.2} 70 ${span * 0.4} 10 ${span / 2} 60`)
            + ` V${root.base} Z`
        tint: root.cloth
        edge: root.byCut(Qt.darker(root.cloth, 1.7), root.wood, root.trim)
        edgeWidth: root.byCut(3, 11, 11)
    }
    Weave { piece: root; x: 52; y: 76; width: root.width - 104; height: root.base - 170; step: 34; opacity: 0.3 }
    Padding { x: 30; y: root.base - 56; width: root.width - 60; height: 58; tint: Qt.darker(root.cloth, 1.25) }
    Repeater {
        model: root.places
        Item {
            id: place
            required property int index
            x: 10 + root.arm + index * root.placeWidth

            Padding {
                y: root.base - 108; width: root.placeWidth; height: 66; radius: root.soft * 0.8
                tint: root.cloth; gloss: 0.3
            }
            Padding {
                visible: root.places === 1 || place.index !== 1
                x: root.placeWidth / 2 - 56; y: root.base - 204; width: 112; height: 106
                rotation: place.index ? 9 : -9
                radius: 24; tint: root.accent
                Emoji { glyph: root.glyph; size: 72; anchors.centerIn: parent }
            }
        }
    }
    Repeater {
        model: [10, root.width - 10 - root.arm]
        Padding {
            required property real modelData
            x: modelData; y: root.base - 156; width: root.arm; height: 158; radius: root.soft
            tint: root.cloth
        }
    }
    Padding {
        x: 14; y: root.base - 8; width: root.width - 28; height: 16
        tint: root.byCut(root.wood, root.wood, root.trim)
    }
}
