import QtQuick
import Brivana
import ".."

// Ivra's head and shoulders in a round gold frame, on a sheet of 400 x 400.
Item {
    id: root
    property color tone: Style.pink
    property real shadow: 0

    Item {
        width: 400
        height: 400
        scale: root.width / width
        transformOrigin: Item.TopLeft

        Slab { x: 10; y: 10; width: 380; height: 380; radius: 190; tint: root.tone; rim: Style.gold; rimWidth: 14; gloss: 0; shadow: root.shadow }
        Light { x: 40; y: 30; width: 320; height: 320; tint: "#b0ffffff" }
        Item {
            x: 24
            y: 24
            width: 352
            height: 352
            clip: true

            Rectangle {
                x: 26
                y: 270
                width: 300
                height: 200
                radius: 100
                gradient: Gradient {
                    GradientStop { position: 0; color: "#b062ff" }
                    GradientStop { position: 1; color: "#5a1a9c" }
                }
            }
            Rectangle { x: 156; y: 230; width: 40; height: 50; color: "#c98a62" }
            IvraHead { x: 46; y: 10 }
        }
    }
}
