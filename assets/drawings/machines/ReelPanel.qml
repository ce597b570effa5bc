import QtQuick
import Brivana
import ".."

// What the symbols pass over.
Rectangle {
    id: root
    property var colors
    property string glyph

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(root.colors.reels, 2.4) }
        GradientStop { position: 0.5; color: Qt.lighter(root.colors.reels, 1.15) }
        GradientStop { position: 1; color: Qt.darker(root.colors.reels, 2.4) }
    }

    Repeater {
        model: 40
        Emoji {
            required property int index
            x: index % 10 * 40 + 8; y: Math.floor(index / 10) * 60 + index % 2 * 30 + 3
            glyph: root.glyph; size: 24; opacity: 0.05
        }
    }
}
