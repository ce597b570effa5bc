import QtQuick
import Brivana

// The face of a sweepstakes card: three things in a pool of light, above the room for its numbers.
Hall {
    id: root
    property var glyphs: ["", "", ""]

    dark: Qt.darker(light, 3)
    focusAt: 0.33

    Item {
        x: root.width / 2
        y: root.height * root.focusAt

        Sunburst { width: 760; height: width; tint: "#a0fff3a0"; anchors.centerIn: parent }
        Emoji { glyph: root.glyphs[0]; size: 320; anchors.centerIn: parent }
        Emoji { glyph: root.glyphs[1]; size: 170; x: -270; y: -10; rotation: -16 }
        Emoji { glyph: root.glyphs[2]; size: 170; x: 100; y: -10; rotation: 16 }
        Twinkle { width: 110; height: width; x: 140; y: -160 }
        Twinkle { width: 70; height: width; x: -230; y: -120 }
    }
}
