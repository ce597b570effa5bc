import QtQuick
import Brivana

// Rises through a reel on which a bonus or a scatter has landed.
ThemeEffect {
    id: root
    readonly property list<Item> m_particleSystem: [pictures, stars]

    Particles {
        id: pictures
        anchors.fill: parent
        sources: [root.picture]
        playOnShow: false
        burst: 5; rate: 3; life: 1.1; size: 70; speed: 200; spread: 30; spin: 120
        twinkle: true
    }
    Sparkles { id: stars; anchors.fill: parent; playOnShow: false; burst: 14; rate: 16; speed: 160; spread: 30 }
}
