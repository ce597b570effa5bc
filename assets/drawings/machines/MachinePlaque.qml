import QtQuick
import Brivana

Item {
    id: root
    property var colors

    Slab {
        anchors { fill: parent; margins: 3; bottomMargin: 7 }
        radius: 20; tint: root.colors.reels; rim: root.colors.frame; rimWidth: 4; lip: 4
    }
}
