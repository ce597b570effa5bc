import QtQuick
import Brivana

// A figure in a niche, on a plinth.
Item {
    id: statuette
    property alias glyph: figure.glyph
    property alias tone: niche.tint

    Slab { id: niche; x: 40; y: 6; width: 176; height: 230; radius: 84; rim: Style.gold; rimWidth: 6; lip: 0; sunken: true }
    Light { x: 38; y: 20; width: 180; height: 180; tint: "#c0ffffff" }
    Emoji { id: figure; size: 168; x: 44; y: 26 }
    Slab { x: 52; y: 188; width: 152; height: 32; radius: 8; tint: "#e8e4f2"; rim: "white"; rimWidth: 2; lip: 4 }
    Slab { x: 28; y: 214; width: 200; height: 32; radius: 8; tint: "#c9c2dd"; rim: "white"; rimWidth: 2; lip: 6 }
    Rectangle { x: 102; y: 222; width: 52; height: 15; radius: 4; color: "#d9a000" }
}
