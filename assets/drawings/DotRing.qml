import QtQuick
import Brivana

// Dots that grow around a circle.
Item {
    id: root

    Repeater {
        model: 12
        Rectangle {
            required property int index
            width: root.width * (0.05 + index * 0.009)
            height: width
            radius: width / 2
            x: root.width * (0.5 + 0.41 * Math.sin(index * Math.PI / 6)) - radius
            y: root.width * (0.5 - 0.41 * Math.cos(index * Math.PI / 6)) - radius
            color: Style.gold
            opacity: 0.2 + index * 0.073
        }
    }
}
