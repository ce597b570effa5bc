import QtQuick
import Brivana

// A gaming chip with an emoji or a value in its inlay.
Item {
    id: chip

    property color tone: Style.blue
    property color edge: "white"
    property string glyph
    property string word

    Slab { x: 12; y: 6; width: 232; height: 232; radius: 116; tint: chip.tone; rim: Qt.darker(chip.tone, 1.4); rimWidth: 4; gloss: 0; lip: 12 }
    Repeater {
        model: 8
        Item {
            required property int index
            x: 128; y: 122; rotation: index * 45
            Rectangle { x: -18; y: -111; width: 36; height: 30; radius: 6; color: chip.edge; antialiasing: true }
        }
    }
    Slab { x: 52; y: 46; width: 152; height: 152; radius: 76; tint: Qt.darker(chip.tone, 1.3); rim: chip.edge; rimWidth: 6; lip: 0; sunken: true }
    Emoji { glyph: chip.glyph; size: 122; x: 67; y: 59 }
    Title { x: 62; y: 62; width: 132; height: 120; text: chip.word; size: 96 }
    Twinkle { x: 22; y: 16; width: 70; height: 70 }
}
