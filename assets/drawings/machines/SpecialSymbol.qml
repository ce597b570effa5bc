import QtQuick
import Brivana
import ".."

// A symbol that does something. Each kind has the same colour and word on every machine, so that it is known at once.
Item {
    id: root
    property var colors
    property string glyph
    property string kind: "wild"
    readonly property var look: ({
        wild: { word: "WILD", tint: "#e8207f", size: 66 },
        bonus: { word: "BONUS", tint: "#1e8bf0", size: 56 },
        scatter: { word: "FREE SPINS", tint: "#22b23a", size: 44 },
        collect: { word: "COLLECT", tint: "#f07d12", size: 48 }
    })[kind]
    readonly property bool tall: height > 2 * width

    Slab {
        x: root.kind === "wild" ? 8 : 18; y: 8; width: root.width - 2 * x
        height: root.kind === "wild" ? root.height - 22 : width
        radius: root.kind === "wild" ? 34 : width / 2
        tint: root.kind === "wild" ? root.colors.accent : Qt.darker(root.look.tint, 1.3)
        rim: "#ffd23f"; rimWidth: 8; gloss: 0.1; lip: 6

        Sunburst { x: 6; y: root.tall ? 20 : 4; width: parent.width - 12; height: width; tint: "#f0fff3b0" }
    }
    Figure { x: 128; y: root.tall ? 146 : 104; glyph: root.glyph; size: root.tall ? 226 : 180 }
    SymbolBanner { visible: !root.tall; x: 8; y: 176; text: root.look.word; tint: root.look.tint; size: root.look.size }
    Repeater {
        model: root.tall ? [..."WILD"] : []
        Lettering {
            required property int index
            required property string modelData
            y: 240 + index * 116; width: root.width; height: 160
            text: modelData; size: 132
        }
    }
    Twinkle { x: 186; y: 4; width: 66; height: 66 }
}
