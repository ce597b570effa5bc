import QtQuick
import Brivana
import ".."

Furnishing {
    id: root

    Padding { x: 40; y: 120; width: 90; height: 170; radius: root.byCut(4, 45, 24); tint: root.wood; shadow: 6 }
    Padding { x: 81; y: 150; width: 8; height: 80; tint: root.trim }
    Emoji { glyph: root.glyph; size: 66; x: 52; y: 208 }
    Form { visible: root.cut === "arched"; path: "M20 70 Q50 30 85 4 Q120 30 150 70 Z"; tint: root.trim }
    Padding {
        x: 8; y: 24; width: 154; height: 154; radius: root.byCut(12, 77, 77); tint: root.cloth
        rim: root.trim; rimWidth: 6; shadow: 6
    }
    Padding { x: 27; y: 43; width: 116; height: 116; radius: 58; tint: "#fffaf0" }
    Repeater {
        model: 12
        Item {
            required property int index
            x: 85; y: 101; rotation: index * 30
            Rectangle { x: -2; y: -52; width: 4; height: 9; color: "#3a2a20"; antialiasing: true }
        }
    }
    Form { path: "M63 86 L85 101 L116 78"; tint: "transparent"; foot: tint; edge: "#2a1a14"; edgeWidth: 6 }
}
