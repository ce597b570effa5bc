import QtQuick
import Brivana

// One large thing between two small ones, under a headline. The foot stays free for a countdown.
Hall {
    id: root
    property var glyphs: ["", "", ""]
    property string headline
    property string sticker
    property color stickerTint: Style.pink
    readonly property real unit: width / 100

    dark: Qt.darker(light, 1.9)
    focusAt: headline ? 0.54 : 0.5

    Item {
        x: root.width / 2
        y: root.height * root.focusAt
        Sunburst { width: 150 * root.unit; height: width; tint: "#b0fff3a0"; anchors.centerIn: parent }
        Emoji { glyph: root.glyphs[0]; size: 66 * root.unit; anchors.centerIn: parent }
        Emoji { glyph: root.glyphs[1]; size: 30 * root.unit; x: -44 * root.unit; y: 4 * root.unit; rotation: -14 }
        Emoji { glyph: root.glyphs[2]; size: 30 * root.unit; x: 14 * root.unit; y: 4 * root.unit; rotation: 14 }
        Twinkle { width: 20 * root.unit; height: width; x: 22 * root.unit; y: -32 * root.unit }
        Twinkle { width: 13 * root.unit; height: width; x: -40 * root.unit; y: -20 * root.unit }
    }
    Title {
        text: root.headline
        size: 24 * root.unit
        lineSpacing: 0.82
        material: "gold"
        outline: 0.1
        x: 10 * root.unit
        y: 10 * root.unit
        width: 80 * root.unit
        height: 42 * root.unit
    }
    Tag {
        visible: text !== ""
        text: root.sticker
        tint: root.stickerTint
        size: 14 * root.unit
        maximumWidth: 82 * root.unit
        y: root.height * 0.76
        rotation: -3
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
