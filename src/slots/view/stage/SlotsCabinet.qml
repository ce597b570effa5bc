import QtQuick
import Brivana

// The frame around the reels. The item itself is the window; its children show through it. What it shows behind the
// reels is its back, which the stage draws with the scenery.
Item {
    id: root
    default property alias content: window.data
    property color metal: Style.gold
    property color accent: Style.pink
    readonly property real rim: SlotsGrid.rim

    width: SlotsGrid.width
    height: SlotsGrid.height

    Item { id: window; anchors.fill: parent; clip: true }

    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: (index + 1) * SlotsGrid.reelWidth - width / 2
            width: 7; height: root.height
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(root.metal, 1.15) }
                GradientStop { position: 1; color: Qt.darker(root.metal, 1.45) }
            }
        }
    }
    // A bezel that rounds the window's corners.
    Rectangle {
        anchors { fill: parent; margins: -7 }
        radius: 22
        color: "transparent"
        border { width: 9; color: Qt.darker(root.metal, 1.9) }
    }
    Repeater {
        model: 4
        Slab {
            required property int index
            x: (index % 2 ? root.width + 10 : -10) - width / 2
            y: (index < 2 ? -10 : root.height + 10) - height / 2
            width: 44; height: 44
            tint: root.accent; rim: root.metal
            radius: 22; rimWidth: 5; lip: 3
        }
    }
}
