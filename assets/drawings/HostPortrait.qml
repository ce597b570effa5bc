import QtQuick
import Brivana

// Ivra, the host, in a gold frame with three things around her.
Item {
    id: root
    property var props: ["", "", ""]
    property color tone: Style.pink

    Sunburst { anchors.fill: parent; tint: "#e0ffd23f" }
    Slab { x: 130; y: 110; width: 540; height: 540; radius: 270; tint: root.tone; rim: Style.gold; rimWidth: 16; gloss: 0; shadow: 30 }
    Light { x: 150; y: 130; width: 500; height: 500; tint: "#c0ffffff" }
    Emoji { glyph: "💁🏽‍♀️"; size: 480; x: 150; y: 130 }
    Ribbon { text: "IVRA"; size: 64; width: 380; x: 210; y: 570; tint: Style.violet }
    Emoji { glyph: root.props[0]; size: 220; x: 30; y: 470; rotation: -12 }
    Emoji { glyph: root.props[1]; size: 210; x: 560; y: 480; rotation: 14 }
    Emoji { glyph: root.props[2]; size: 150; x: 580; y: 110; rotation: 16 }
}
