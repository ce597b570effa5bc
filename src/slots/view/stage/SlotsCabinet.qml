import QtQuick
import Brivana

// The frame around the reels. The item itself is the window; its children show through it.
Item {
    id: root
    default property alias content: window.data
    property color metal: Style.gold
    property color accent: Style.pink
    readonly property real rim: 32
    readonly property Item glow: glow
    readonly property Item panel: panel

    width: SlotsGrid.width
    height: SlotsGrid.height

    // All behind the reels holds still while they turn.
    Baked {
        readonly property real glowMargin: 260
        anchors { fill: parent; margins: -glowMargin }

        Picture { id: glow; anchors.fill: parent; mode: Picture.Stretch }
        Slab {
            anchors { fill: parent; margins: parent.glowMargin - root.rim }
            tint: Qt.lighter(root.metal, 1.12); rim: Qt.lighter(root.metal, 1.6)
            radius: 48; rimWidth: 4; gloss: 0.1; lip: 10; shadow: 36
        }
        Picture { id: panel; anchors { fill: parent; margins: parent.glowMargin } mode: Picture.Stretch }
    }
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
