import QtQuick
import Brivana

Item {
    id: card
    property string rank
    property string glyph
    property color tone: Style.red

    Slab { x: 50; y: 20; width: 160; height: 214; rotation: 12; radius: 18; tint: card.tone; rim: "white"; rimWidth: 7; gloss: 0; lip: 0 }
    Rectangle {
        x: 42; y: 18; width: 164; height: 220; rotation: -7
        radius: 18; color: "#fffaf0"; antialiasing: true
        border { width: 5; color: Style.gold }

        Label { x: 12; y: 4; text: card.rank; family: Style.displayFont; size: 66; color: card.tone }
        Emoji { glyph: card.glyph; size: 134; x: 18; y: 72 }
    }
}
