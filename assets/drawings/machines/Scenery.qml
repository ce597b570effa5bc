import QtQuick
import Brivana
import ".."
import "Outlines.js" as Outlines

// What lies behind a machine, 1600 x 900. The reels cover the middle, so the interest is at the sides.
Item {
    id: root
    property var colors
    property var scene
    // Centre and size of each of the scene's props: the large pair, the small pair, then the pair in the air.
    readonly property var places: [[150, 570, 300], [1450, 570, 300], [245, 700, 140], [1355, 700, 140],
                                   [200, 270, 140], [1520, 345, 110]]

    Sky { colors: root.colors; time: root.scene.time }
    Landscape { colors: root.colors; kind: root.scene.kind }
    Ridge {
        visible: root.scene.kind === "cave"
        rotation: 180; outline: "spikes"; base: 820; rise: 230; seed: 7; tint: Qt.darker(root.colors.land, 1.2)
    }
    Repeater {
        model: 44
        Emoji {
            required property int index
            x: Outlines.scatter(index, 4) * 1600 - 20; y: 70 + Outlines.scatter(index, 5) * 680
            glyph: root.scene.drift ?? ""
            size: 18 + Outlines.scatter(index, 6) * 30
            rotation: Outlines.scatter(index, 7) * 80 - 40
            opacity: 0.75
        }
    }
    Repeater {
        model: root.scene.garland ? 18 : 0
        Figure {
            required property int index
            x: 44 + index * 89; y: 128 + 44 * Math.sin((index % 4.5 + 0.5) * Math.PI / 4.5)
            glyph: root.scene.garland; size: 72

            Light { z: -1; width: 150; height: 150; anchors.centerIn: parent; tint: "#80ffe98a" }
        }
    }
    Repeater {
        model: root.scene.props.length
        Figure {
            required property int index
            x: root.places[index][0]; y: root.places[index][1]; size: root.places[index][2]
            glyph: root.scene.props[index]
            // Most emoji face left, and these should face the reels.
            mirrored: index % 2 === 0

            Light {
                visible: parent.index < 4
                z: -1; x: -width / 2; y: parent.size * 0.33; width: parent.size * 1.2; height: width
                transform: Scale { yScale: 0.2 }
                tint: "#a0000000"
            }
        }
    }
}
