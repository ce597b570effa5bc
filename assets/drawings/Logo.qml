import QtQuick
import Brivana

// The name in lights.
Item {
    Light { width: 760; height: 760; anchors.centerIn: parent; tint: "#80ffd23f" }
    Emoji { glyph: "🎲"; size: 190; x: 310; y: 92; rotation: -18 }
    Emoji { glyph: "💎"; size: 190; x: 900; y: 100; rotation: 18 }
    Emoji { glyph: "👑"; size: 290; x: 555; y: -14 }

    Slab {
        id: board
        x: 90; y: 240; width: 1220; height: 350
        radius: 110; tint: "#4a129e"; rim: Style.gold; rimWidth: 14; lip: 18; shadow: 44

        Repeater {
            model: 38
            Item {
                required property int index
                x: 106 + (index % 19) * 56
                y: index < 19 ? 38 : board.height - 38
                Light { width: 56; height: 56; anchors.centerIn: parent; tint: "#ffe98a" }
                Rectangle { width: 15; height: 15; radius: 8; anchors.centerIn: parent }
            }
        }
        Title { text: "BRIVANA"; size: 255; material: "gold"; outline: 0.05; anchors { centerIn: parent; verticalCenterOffset: -14 } }
    }
    Ribbon { text: "CASINO"; size: 92; width: 620; height: 150; x: 390; y: 545 }
    Twinkle { x: 150; y: 250; width: 150; height: 150 }
    Twinkle { x: 1130; y: 450; width: 120; height: 120 }
}
