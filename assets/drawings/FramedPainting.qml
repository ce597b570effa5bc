import QtQuick
import Brivana

Item {
    id: painting
    property alias glyph: subject.glyph
    property alias tone: canvas.tint

    Slab { x: 14; y: 14; width: 228; height: 222; radius: 12; tint: "#e8a51a"; rim: "#ffe98a"; rimWidth: 5; gloss: 0.2; lip: 8 }
    Slab { id: canvas; x: 38; y: 38; width: 180; height: 174; radius: 4; rim: "#7a4a08"; rimWidth: 5; gloss: 0; lip: 0 }
    Emoji { id: subject; size: 152; x: 52; y: 50 }
    Repeater {
        model: 4
        Slab {
            required property int index
            x: index % 2 ? 208 : 8; y: index < 2 ? 8 : 202; width: 40; height: 40
            radius: 20; tint: Style.gold; rim: "#a86a08"; rimWidth: 3; lip: 0
        }
    }
}
