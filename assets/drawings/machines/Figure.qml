import QtQuick
import Brivana
import ".."

// An emoji that stands out from what is behind it. It is placed by its centre.
Item {
    id: root
    property string glyph
    property real size: 200
    property bool mirrored: false
    property color tint: "white"

    transform: Scale { xScale: root.mirrored ? -1 : 1 }

    Emoji { glyph: root.glyph; size: root.size; x: -size * 0.49; y: -size * 0.465; tint: "#50000000" }
    Emoji { glyph: root.glyph; size: root.size; x: -size / 2; y: -size / 2; tint: root.tint }
}
