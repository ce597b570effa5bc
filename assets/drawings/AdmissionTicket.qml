import QtQuick
import Brivana

Item {
    id: ticket

    property color tone: Style.gold
    property string glyph: "⭐"
    property string word
    property string material: "gold"

    Slab { x: 22; y: 58; width: 212; height: 128; rotation: 6; radius: 20; tint: Qt.darker(ticket.tone, 1.35); rim: ticket.tone; rimWidth: 4; gloss: 0; lip: 6 }
    Slab {
        x: 14; y: 58; width: 228; height: 136; rotation: -16
        radius: 20; tint: ticket.tone; rim: Qt.lighter(ticket.tone, 1.45); rimWidth: 6; lip: 8

        Column {
            x: 174; y: 12; spacing: 8
            Repeater { model: 6; Rectangle { width: 6; height: 12; radius: 3; color: Qt.darker(ticket.tone, 1.7) } }
        }
        Emoji { glyph: ticket.glyph; size: 84; x: 48; y: 2 }
        Title { x: 8; y: 78; width: 164; height: 50; text: ticket.word; size: 44; material: ticket.material }
        Emoji { glyph: "⭐"; size: 36; x: 184; y: 50 }
    }
    Twinkle { x: 170; y: 6; width: 80; height: 80 }
}
