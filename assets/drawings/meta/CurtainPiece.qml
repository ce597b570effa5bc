import QtQuick
import Brivana
import ".."

Furnishing {
    id: root

    Repeater {
        model: [1, -1]
        Item {
            id: side
            required property int modelData
            height: root.height
            transform: Scale { origin.x: 240; xScale: side.modelData }

            Repeater {
                model: 4
                Form {
                    required property int index
                    readonly property real reach: 4 - index
                    path: root.cut === "straight" ? `M24 36 h${reach * 29} V660 H24 Z`
                        : `M24 36 h${reach * 48} Q${24 + reach * 44} 300 ${24 + reach * 16} 420 `
                          + `Q${24 + reach * 28} 540 ${24 + reach * 26} 664 H24 Z`
                    tint: index % 2 ? Qt.darker(root.cloth, 1.15) : root.cloth
                    edge: Qt.darker(root.cloth, 1.5)
                }
            }
            Padding { x: 18; y: 408; width: root.byCut(128, 78, 78); height: 24; radius: 12; tint: root.accent }
            Emoji { glyph: root.glyph; size: 76; x: root.byCut(44, 20, 20); y: 382 }
        }
    }
    Form {
        path: "M20 30 H460 V80 " + root.byCut("H20", "q-73 84 -147 0 q-73 84 -146 0 q-73 84 -147 0", "l-55 56 l-55 -56 ".repeat(4)) + " Z"
        tint: root.accent; to: 160; edge: root.trim; edgeWidth: 6
    }
    Padding { x: 4; y: 16; width: 472; height: 22; radius: 11; tint: root.trim }
}
