import QtQuick
import Brivana

// A heap of coins before a treasure. `rows` counts its coins from the top row down.
Item {
    id: hoard

    property var rows: [1, 2]
    property string glyph
    property real glyphSize: 330
    property real coinSize: 130
    property bool jewelled: false

    Emoji { visible: hoard.glyph !== ""; glyph: hoard.glyph; size: hoard.glyphSize; x: 256 - size / 2; y: 350 - size }
    Repeater {
        model: hoard.rows.length

        Repeater {
            id: row

            readonly property int depth: index

            model: hoard.rows[index]

            Coin {
                x: 128 + (index - (row.count - 1) / 2) * hoard.coinSize * 0.62
                y: 270 - (hoard.rows.length - 1 - row.depth) * hoard.coinSize * 0.42 + (index * 7 + row.depth * 3) % 4 * 5
                width: 256
                height: 256
                scale: hoard.coinSize / 256
                rotation: (index * 47 + row.depth * 31) % 60 - 30
            }
        }
    }
    Emoji { visible: hoard.jewelled; glyph: "💎"; size: 130; x: 30; y: 250; rotation: -20 }
    Emoji { visible: hoard.jewelled; glyph: "💎"; size: 110; x: 370; y: 270; rotation: 18 }
    Twinkle { x: 350; y: 150; width: 120; height: 120 }
}
