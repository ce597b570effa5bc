import QtQuick
import Brivana
import ".."

// The heading of a machine's bonus game.
Item {
    id: root
    property var colors
    property string glyph

    SymbolBanner {
        x: 90; y: 26; width: 540; height: 108
        radius: 40; tint: root.colors.accent; text: "PICK & WIN"; size: 76; wordTint: "#ffc93a"
    }
    Figure { x: 76; y: 78; glyph: root.glyph; size: 146 }
    Figure { x: 644; y: 78; glyph: root.glyph; size: 146; mirrored: true }
}
