import QtQuick
import Brivana
import ".."

Furnishing {
    id: root
    readonly property color stone: Qt.tint("#ece4d8", Qt.alpha(accent, 0.3))

    FloorShadow {}
    Padding { x: 40; y: 96; width: 440; height: 290; tint: root.stone }
    Weave { piece: root; tint: root.cloth; x: 110; y: 116; width: 300; height: 60; step: 30; opacity: 0.6 }
    Form {
        path: "M130 384 V240 " + root.byCut("V196 H390", "Q130 184 260 184 T390 240", "Q140 206 260 176 Q380 206 390 240") + " V384 Z"
        tint: "#1c0d08"; foot: "#5a1e08"; edge: root.trim; edgeWidth: 10
    }
    Light { x: 140; y: 190; width: 240; height: 240; tint: "#ff9a2a" }
    Repeater {
        model: [[160, 272, 96], [266, 272, 96], [185, 218, 150]]
        Emoji { required property var modelData; glyph: "🔥"; x: modelData[0]; y: modelData[1]; size: modelData[2] }
    }
    Padding { x: 165; y: 352; width: 190; height: 28; radius: 14; tint: "#6b3a1a" }
    Repeater {
        model: [48, 412]
        Padding {
            required property real modelData
            x: modelData; y: 108; width: 60; height: 276; radius: root.byCut(2, 14, 24)
            tint: root.cloth
        }
    }
    Padding { x: 14; y: 78; width: 492; height: 34; tint: root.wood }
    Padding { x: 20; y: 378; width: 480; height: 30; tint: Qt.darker(root.stone, 1.2) }
    Emoji { glyph: root.glyph; size: 80; x: 30; y: 2 }
    Emoji { glyph: "🕯️"; size: 80; x: 414; y: 2 }
}
