import QtQuick
import Brivana
import ".."

Item {
    Padding { x: 10; y: 6; width: 300; height: 410; tint: "#f4eee4" }
    Rectangle {
        x: 30; y: 26; width: 260; height: 370
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#4aa8f0" }
            GradientStop { position: 0.8; color: "#dff4ff" }
        }

        Light { x: 110; y: -30; width: 200; height: 200; tint: "#fffbd0" }
        Emoji { glyph: "☁️"; size: 120; x: 10; y: 40 }
        Form { path: "M-5 310 Q80 250 170 300 T270 280 V380 H-5 Z"; tint: "#6cc75a"; from: 260 }
        Emoji { glyph: "🌳"; size: 130; x: 130; y: 205 }
    }
    Padding { x: 153; y: 24; width: 14; height: 374; radius: 2; tint: "#f4eee4" }
    Padding { x: 28; y: 190; width: 264; height: 14; radius: 2; tint: "#f4eee4" }
    Padding { y: 406; width: 320; height: 26; tint: "#f4eee4" }
}
