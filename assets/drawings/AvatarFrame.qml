import QtQuick
import Brivana

// A ring to lay over a round picture that fills 80% of it.
Item {
    id: frame

    property color tone: Style.lilac
    property int studs: 0
    property string material

    Rectangle { anchors { fill: parent; margins: 5 } radius: 128; color: "transparent"; antialiasing: true; border { width: 27; color: Qt.darker(frame.tone, 2.1) } }
    Rectangle { anchors { fill: parent; margins: 8 } radius: 128; color: "transparent"; antialiasing: true; border { width: 20; color: frame.tone } }
    Rectangle { anchors { fill: parent; margins: 11 } radius: 128; color: "transparent"; antialiasing: true; border { width: 5; color: "#90ffffff" } }
    Repeater {
        model: frame.studs
        Slab {
            required property int index
            readonly property real angle: 2 * Math.PI * index / frame.studs
            x: 117 + 110 * Math.sin(angle); y: 117 - 110 * Math.cos(angle); width: 22; height: 22
            radius: 11; tint: "white"; rim: Qt.darker(frame.tone, 1.5); rimWidth: 3; lip: 0
        }
    }
    Slab {
        visible: frame.material !== ""
        x: 76; y: 200; width: 104; height: 50
        radius: 22; tint: Qt.darker(frame.tone, 1.5); rim: frame.tone; rimWidth: 4; lip: 0
        Title { anchors.fill: parent; text: "VIP"; size: 40; material: frame.material || "plain" }
    }
}
