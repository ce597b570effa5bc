import QtQuick
import Brivana

Item {
    id: briefcase

    property color tone: Style.gold
    property string glyph: "💎"
    readonly property color shade: Qt.darker(tone, 1.7)
    readonly property color shine: Qt.lighter(tone, 1.4)

    Rectangle { x: 168; y: 62; width: 176; height: 130; radius: 46; color: "transparent"; antialiasing: true; border { width: 30; color: briefcase.shade } }
    Rectangle { x: 176; y: 69; width: 160; height: 130; radius: 40; color: "transparent"; antialiasing: true; border { width: 10; color: briefcase.tone } }
    Slab { x: 26; y: 134; width: 460; height: 304; radius: 52; tint: Qt.darker(briefcase.tone, 1.12); rim: briefcase.shade; rimWidth: 7; gloss: 0; lip: 22 }
    Slab { x: 18; y: 128; width: 476; height: 146; radius: 48; tint: briefcase.tone; rim: briefcase.shine; rimWidth: 7; lip: 12 }
    Repeater {
        model: [92, 372]
        Item {
            required property int modelData
            x: modelData
            Rectangle { y: 130; width: 48; height: 306; color: briefcase.shade; opacity: 0.75 }
            Slab { x: -9; y: 240; width: 66; height: 72; radius: 16; tint: briefcase.shine; rim: briefcase.shade; rimWidth: 5; lip: 6 }
        }
    }
    Slab { x: 186; y: 212; width: 140; height: 140; radius: 70; tint: briefcase.shade; rim: briefcase.shine; rimWidth: 10; lip: 6 }
    Emoji { glyph: briefcase.glyph; size: 98; x: 207; y: 234 }
    Twinkle { x: 6; y: 100; width: 130; height: 130 }
}
