import QtQuick
import Brivana

// It swings about the middle of the picture.
Item {
    Form {
        path: "M128 250 L72 138 A62 62 0 1 1 184 138 Z"
        tint: Style.gold; foot: "#e08a00"; edge: "#6b3a00"; edgeWidth: 7
    }
    Slab { x: 92; y: 76; width: 72; height: 72; radius: 36; tint: Style.red; rim: "#fff3a0"; rimWidth: 5; lip: 0 }
}
