import QtQuick
import Brivana

// Lights up a reel that could still complete a feature.
ThemeEffect {
    id: root

    Item {
        anchors.fill: parent

        Glow { anchors { fill: parent; margins: -70 } tint: "#80ffd23f" }
        Rectangle { anchors.fill: parent; radius: 24; color: "transparent"; border { width: 18; color: "#a0ff8a1f" } }
        Rectangle { anchors { fill: parent; margins: 5 } radius: 20; color: "transparent"; border { width: 7; color: Style.cream } }

        Pulse on opacity { running: root.visible; to: 0.55; duration: 400 }
    }
    Repeater {
        model: 2
        Sparkles { required property int index; x: index * root.width; height: root.height; rate: 22; life: 0.6; speed: 520; spread: 6 }
    }
}
