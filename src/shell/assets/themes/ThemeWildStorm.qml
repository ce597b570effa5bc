import QtQuick
import Brivana

// Announces that more symbols are about to turn wild.
ThemeEffect {
    id: root

    Glow { anchors { fill: parent; margins: -160 } tint: root.accent }
    Rays { anchors.centerIn: parent; size: root.height * 1.6; tint: Style.gold }
    Particles { anchors.centerIn: parent; sources: [root.picture]; burst: 8; rate: 9; life: 1.2; size: 130; speed: 620; spread: 360; spin: 200 }
    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -60 }
        source: root.picture
        size: 380

        Pulse on scale { running: root.visible; to: 1.16; duration: 600 }
    }
    Title { anchors { centerIn: parent; verticalCenterOffset: 220 } text: "MORE WILDS!"; size: 130; material: "gold" }
    Sparkles { anchors.fill: parent; rate: 24; size: 100 }
}
