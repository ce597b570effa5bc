import QtQuick
import Brivana

// A wild that is pinned in place. It hides the reel that spins beneath it.
ThemeEffect {
    id: root

    Slab { anchors.fill: parent; radius: 30; tint: Qt.darker(root.accent, 2); rim: Style.gold; rimWidth: 5; lip: 0 }
    Picture { anchors.fill: parent; source: root.picture }
    Picture { x: -6; y: -10; source: "icons/lock"; size: root.width * 0.3; rotation: -12 }
    Sparkles { anchors.fill: parent; rate: 3 }
}
