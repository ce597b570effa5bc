import QtQuick
import Brivana
import ".."

// A paying picture. The best of a machine is framed.
Item {
    id: root
    property var colors
    property string glyph
    property bool framed

    Slab {
        visible: root.framed
        x: 14; y: 12; width: 228; height: 226
        radius: 40; tint: root.colors.sky; rim: root.colors.frame; rimWidth: 8; gloss: 0.15; lip: 6

        Sunburst { anchors { fill: parent; margins: 6 } tint: "#c0ffffff" }
    }
    Light { anchors.fill: parent; tint: Qt.tint(root.colors.horizon, "#60ffffff") }
    Figure { x: 128; y: 125; glyph: root.glyph; size: root.framed ? 200 : 224 }
}
