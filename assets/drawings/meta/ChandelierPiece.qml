import QtQuick
import Brivana
import ".."

Furnishing {
    id: root

    Padding { x: 195; width: 10; height: 210; tint: root.trim }
    Padding { x: 160; y: -10; width: 80; height: 32; radius: 16; tint: root.trim }
    Repeater {
        model: [-150, 150, -72, 72]
        Item {
            id: branch
            required property real modelData
            x: 200 + modelData
            y: Math.abs(modelData) > 100 ? 150 : 172

            Light { x: -50; y: -100; width: 100; height: 100; tint: "#fff0a0" }
            Form {
                readonly property real reach: -branch.modelData
                path: root.cut === "straight" ? `M0 0 V${205 - branch.y} h${reach}` : `M0 0 C0 90 ${reach} 90 ${reach} 20`
                tint: "transparent"; foot: tint; edge: root.trim; edgeWidth: 9
            }
            Form {
                path: root.byCut("M-26 -64 h52 v62 h-52 Z", "M-17 -60 h34 l17 56 h-68 Z", "M0 -76 C44 -30 30 -2 0 -2 S-44 -30 0 -76 Z")
                tint: "#fff6dc"; foot: root.accent; from: -70; to: 10; edge: root.trim
            }
            Form {
                visible: root.cut !== "straight"; path: "M0 44 l10 22 l-10 24 l-10 -24 Z"
                tint: root.cloth; to: 100; edgeWidth: 2
            }
        }
    }
    Padding {
        x: 172; y: 170; width: 56; height: 62; radius: root.byCut(6, 28, 28); tint: root.cloth
        rim: root.trim; rimWidth: 6
    }
    Emoji { glyph: root.glyph; size: 80; x: 160; y: 232 }
}
