import QtQuick
import Brivana
import ".."

// Under a piece that stands on the floor.
Light {
    id: root
    width: parent.width
    height: width
    y: parent.height - 56
    tint: "#d0000000"
    transform: Scale { yScale: 56 / root.width }
}
