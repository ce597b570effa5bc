import QtQuick
import Brivana
import ".."

Furnishing {
    id: root

    Emoji { glyph: "🌿"; size: 100; x: 58; y: 14 }
    Emoji { glyph: "🌿"; size: 100; x: 2; y: 14; rotation: -70 }
    Emoji { glyph: root.byCut("🌷", "🌹", "🌺"); size: 96; x: 32; y: 8 }
    Form {
        path: root.byCut("M44 98 H116 L110 214 H50 Z", "M56 98 H104 C90 124 160 160 104 214 H56 C0 160 70 124 56 98 Z",
                         "M46 98 H114 L98 122 L130 156 L98 200 L108 214 H52 L62 200 L30 156 L62 122 Z")
        tint: root.cloth; from: 100; edge: root.trim; edgeWidth: 5
    }
    Emoji { glyph: root.glyph; size: 52; x: 54; y: 138 }
}
