import QtQuick
import Brivana
import ".."

Item {
    id: root
    property color tone: Style.gold
    readonly property color shade: Qt.darker(tone, 1.7)

    Slab { x: 40; y: 50; width: 432; height: 240; radius: 46; tint: root.tone; rim: root.shade; rimWidth: 7; lip: 0 }
    Slab { x: 68; y: 76; width: 376; height: 210; radius: 30; tint: "#8f1452"; rim: root.shade; sunken: true; lip: 0 }
    Light { x: 6; y: 10; width: 500; height: 500; tint: "#fff6c0" }
    Emoji { glyph: "🪙"; size: 150; x: 70; y: 180; rotation: -15 }
    Emoji { glyph: "🪙"; size: 150; x: 295; y: 185; rotation: 15 }
    Emoji { glyph: "💎"; size: 190; x: 161; y: 130 }
    Slab { x: 22; y: 284; width: 468; height: 156; radius: 44; tint: root.tone; rim: root.shade; rimWidth: 7; lip: 20 }
    Repeater {
        model: [92, 223, 354]
        Slab {
            required property int modelData
            x: modelData; y: 296; width: 66; height: 66; radius: 16
            tint: Qt.lighter(root.tone, 1.4); rim: root.shade; rimWidth: 5; lip: 6
        }
    }
    Twinkle { x: 350; y: 60; width: 150; height: 150 }
}
