import QtQuick
import Brivana
import ".."

Furnishing {
    id: root

    FloorShadow {}
    Light { y: 30; width: 200; height: 200; tint: "#fff0a0" }
    Padding { x: 93; y: 140; width: 14; height: 310; tint: root.trim }
    Repeater {
        model: root.byCut([], [300], [210, 300, 390])
        Padding {
            required property real modelData
            x: 82; y: modelData; width: 36; height: 40; radius: 18; tint: root.trim
        }
    }
    Form { path: "M44 466 Q44 436 100 432 Q156 436 156 466 Z"; tint: root.wood; from: 420 }
    Form {
        path: root.byCut("M30 20 H170 V156 H30 Z", "M60 16 H140 Q146 100 190 152 Q100 176 10 152 Q54 100 60 16 Z",
                         "M100 6 C150 40 196 90 176 156 H24 C4 90 50 40 100 6 Z")
        tint: Qt.lighter(root.accent, 1.2); foot: root.accent; to: 160; edge: root.cloth; edgeWidth: 7
    }
    Light { x: 40; y: 40; width: 120; height: 120; tint: "#d0fffbe0" }
    Emoji { glyph: root.glyph; size: 76; x: 62; y: 62 }
}
