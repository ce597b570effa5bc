import QtQuick
import Brivana
import ".."

// The same on every machine. Without a glyph its middle is left for the prize.
Item {
    id: root
    property string rank: "mega"
    property string word: rank.toUpperCase()
    property string crest: "💰"
    property string glyph
    readonly property color tint: ({ mega: "#e8207f", major: "#1e8bf0", minor: "#22b23a", ticket: "#f0a012" })[rank]

    Slab {
        x: 10; y: 22; width: 236; height: 212
        radius: 48; tint: Qt.darker(root.tint, 1.5); rim: "#ffd23f"; rimWidth: 8; gloss: 0.1; lip: 6

        Sunburst { anchors.centerIn: parent; width: 210; height: 210; tint: "#a0fff3b0" }
    }
    Item {
        visible: !root.glyph
        Figure { x: 128; y: 52; glyph: root.crest; size: 100 }
        Slab { x: 26; y: 92; width: 204; height: 76; radius: 26; tint: "#1c0a38"; rim: "#ffe98a"; rimWidth: 3; lip: 0; sunken: true }
    }
    Figure { x: 128; y: 98; glyph: root.glyph; size: 176 }
    SymbolBanner { x: 8; y: 176; text: root.word; tint: root.tint }
}
