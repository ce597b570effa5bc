import QtQuick
import Brivana
import ".."

// Lights all around the reels.
Item {
    id: root
    readonly property real inset: 16

    component Bulb: Item {
        Light { width: 34; height: 34; anchors.centerIn: parent; tint: "#ffe98a" }
        Rectangle { width: 10; height: 10; radius: 5; anchors.centerIn: parent }
    }

    Rectangle { anchors { fill: parent; margins: 8 } radius: 24; color: "transparent"; border { width: 16; color: "#ff9d1f" } }
    Repeater {
        model: 46
        Bulb {
            required property int index
            x: (Math.floor(index / 2) + 1) * root.width / 24
            y: index % 2 ? root.inset : root.height - root.inset
        }
    }
    Repeater {
        model: 26
        Bulb {
            required property int index
            x: index % 2 ? root.inset : root.width - root.inset
            y: (Math.floor(index / 2) + 1) * root.height / 14
        }
    }
}
