import QtQuick
import Brivana
import ".."

// Twelve segments, the first at the top, with a peg between each two.
Item {
    Repeater {
        model: 12
        Item {
            id: segment
            required property int index
            x: 500; y: 500
            rotation: index * 30

            Form {
                path: "M0 0 L-128.4 -479 A496 496 0 0 1 128.4 -479 Z"
                tint: [Style.pink, Style.blue, Style.orange, "#8a3cf0", Style.green, Style.red][segment.index % 6]
                foot: Qt.darker(tint, 2.2)
                from: -460; to: -60
                edge: "#ffe98a"; edgeWidth: 6
            }
            Emoji { glyph: "🪙"; size: 74; x: -37; y: -468 }
        }
    }
    Repeater {
        model: 12
        Slab {
            required property int index
            readonly property real angle: (index + 0.5) * Math.PI / 6
            x: 486 + 462 * Math.sin(angle); y: 486 - 462 * Math.cos(angle)
            width: 28; height: 28; radius: 14
            tint: Style.cream; rim: "#a86a08"; rimWidth: 3; lip: 0
        }
    }
}
