import QtQuick
import Brivana

// The badge of a membership. Richer metals have more points.
Item {
    id: crest

    property color tone: Style.gold
    property string material: "gold"
    property string glyph: "👑"
    property int layers: 2

    Repeater {
        model: crest.layers
        Slab {
            required property int index
            x: 41; y: 38; width: 174; height: 174
            rotation: 45 + index * 90 / crest.layers
            radius: 22; tint: crest.tone; rim: Qt.lighter(crest.tone, 1.4); rimWidth: 5; gloss: 0; lip: 0
        }
    }
    Slab { x: 42; y: 39; width: 172; height: 172; radius: 86; tint: Qt.darker(crest.tone, 1.9); rim: Qt.lighter(crest.tone, 1.35); rimWidth: 9; lip: 0; sunken: true }
    Emoji { glyph: crest.glyph; size: 104; x: 76; y: 34 }
    Title { x: 28; y: 112; width: 200; height: 100; text: "VIP"; size: 92; material: crest.material }
    Twinkle { x: 22; y: 22; width: 72; height: 72 }
}
