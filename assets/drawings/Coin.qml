import QtQuick
import Brivana

// The house coin.
Item {
    Slab { x: 12; y: 6; width: 232; height: 232; radius: 116; tint: "#ffc21f"; rim: "#ffe98a"; rimWidth: 6; gloss: 0; lip: 12 }
    Slab { x: 42; y: 36; width: 172; height: 172; radius: 86; tint: "#f59e0b"; rim: "#ffe27a"; rimWidth: 6; lip: 0; sunken: true }
    Emoji { x: 60; y: 58; size: 136; glyph: "⭐"; tint: "#a85a00" }
    Emoji { x: 60; y: 50; size: 136; glyph: "⭐" }
    Twinkle { x: 20; y: 14; width: 84; height: 84 }
}
