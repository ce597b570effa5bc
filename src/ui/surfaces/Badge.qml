import QtQuick
import Brivana

// The red count on the corner of a button.
Slab {
    property alias text: label.text

    implicitWidth: Math.max(height, label.implicitWidth + 28)
    implicitHeight: 60
    radius: height / 2
    tint: Style.red
    rim: "white"
    lip: 0

    Title { id: label; size: 38; outlineColor: "#7a0d0d"; anchors.centerIn: parent }
}
