import QtQuick
import Brivana
import ".."

Furnishing {
    id: root

    FloorShadow {}
    Repeater {
        model: [1, -1]
        Item {
            id: side
            required property int modelData
            height: root.height
            transform: Scale { origin.x: 230; xScale: side.modelData }

            Form { path: "M104 70 h18 l-3 84 h-12 Z"; tint: Qt.darker(root.wood, 1.4) }
            Form {
                path: root.byCut("M40 70 h24 v108 h-24 Z", "M60 70 h36 c-30 40 10 70 -30 108 h-24 c36 -36 -10 -60 18 -108 Z",
                                 "M40 70 H230 v22 C120 96 76 110 68 178 H40 Z")
                tint: root.byCut(root.trim, root.wood, root.wood)
            }
        }
    }
    Padding { x: 14; y: 56; width: 432; height: 32; radius: root.byCut(3, 16, 8); tint: root.wood }
    Form { path: "M70 12 H390 L444 60 H16 Z"; tint: Qt.lighter(root.wood, 1.35); edge: root.trim }
    Form {
        path: "M178 11 H282 L296 60 V116 L230 150 L164 116 V60 Z"; tint: root.accent
        edge: root.cloth; edgeWidth: 5
    }
    Emoji { glyph: root.glyph; size: 62; x: 199; y: 68 }
}
