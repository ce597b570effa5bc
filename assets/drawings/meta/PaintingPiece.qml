import QtQuick
import Brivana
import ".."

Furnishing {
    id: root
    readonly property real frame: byCut(14, 26, 30)

    Padding {
        x: 10; y: 8; width: 340; height: 248; radius: root.byCut(4, 16, 70)
        tint: root.byCut(root.wood, root.trim, root.trim); shadow: 8
    }
    Padding {
        x: 10 + root.frame; y: 8 + root.frame; width: 340 - 2 * root.frame; height: 248 - 2 * root.frame
        radius: root.byCut(2, 6, 48); tint: root.cloth; gloss: 0
    }
    Light { x: 70; y: 22; width: 220; height: 220; tint: "#d0ffffff" }
    Emoji { glyph: root.glyph; size: 160; x: 100; y: 50 }
    Emoji { glyph: root.glyph; size: 56; x: 52; y: 156; rotation: -14 }
    Emoji { glyph: root.glyph; size: 56; x: 252; y: 52; rotation: 14 }
}
