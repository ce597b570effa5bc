import QtQuick
import Brivana

// An emoji or a word on a glossy plate, with a caption across its foot.
Item {
    id: medallion

    property color tone: Style.blue
    property color edge: Style.gold
    property real corner: 112
    property string glyph
    property string word
    property string caption

    Slab { x: 16; y: 8; width: 224; height: 224; radius: medallion.corner; tint: medallion.tone; rim: medallion.edge; rimWidth: 11; lip: 10 }
    Light { x: 28; y: 14; width: 200; height: 200; tint: "#b0ffffff" }
    Emoji { glyph: medallion.glyph; size: medallion.caption ? 160 : 172; x: 128 - size / 2; y: medallion.caption ? 24 : 34 }
    Title { x: 28; y: 34; width: 200; height: 160; text: medallion.word; size: 104 }
    Title { x: 8; y: 158; width: 240; height: 96; text: medallion.caption; size: 84; material: "gold"; outline: 0.1 }
}
