import QtQuick
import Brivana
import "host"

// Ivra, the host, in a gold frame with three things around her.
Item {
    id: root
    property var props: ["", "", ""]
    property color tone: Style.pink

    Sunburst { anchors.fill: parent; tint: "#e0ffd23f" }
    // The very Ivra of the tutorials, so that the host is one person everywhere.
    IvraAvatar { x: 120; y: 100; width: 560; height: 560; tone: root.tone; shadow: 22 }
    Ribbon { text: "IVRA"; size: 64; width: 380; x: 210; y: 596; tint: Style.violet }
    Emoji { glyph: root.props[0]; size: 220; x: 30; y: 470; rotation: -12 }
    Emoji { glyph: root.props[1]; size: 210; x: 560; y: 480; rotation: 14 }
    Emoji { glyph: root.props[2]; size: 150; x: 580; y: 110; rotation: 16 }
}
