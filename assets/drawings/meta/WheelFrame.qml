import QtQuick
import Brivana
import ".."

// The ring of bulbs around the daily wheel, and its hub.
Item {
    component Ring: Rectangle {
        property real inset
        anchors { fill: parent; margins: inset }
        radius: width / 2
        color: "transparent"
        antialiasing: true
    }

    Ring { inset: 2; border { width: 66; color: "#a86a08" } }
    Ring { inset: 6; border { width: 58; color: Style.gold } }
    Ring { inset: 15; border { width: 40; color: "#8f1452" } }
    Repeater {
        model: 36
        Item {
            required property int index
            x: 550 + 515 * Math.sin(index * Math.PI / 18)
            y: 550 - 515 * Math.cos(index * Math.PI / 18)

            Light { x: -35; y: -35; width: 70; height: 70; tint: "#ffe98a" }
            Rectangle { x: -12; y: -12; width: 24; height: 24; radius: 12; color: "#fffbe6"; antialiasing: true }
        }
    }
    Slab { x: 420; y: 420; width: 260; height: 260; radius: 130; rim: Style.gold; rimWidth: 16; lip: 0; shadow: 30 }
}
