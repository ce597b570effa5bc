import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    id: root
    // Larger and lower, to be noticed beside spinning reels.
    property bool overSlots: false
    // Over the head of the bingo prize panel (the round's picture and its players), as wide as the panel: the ball
    // tray runs under the middle of the top bar.
    property bool overBingo: false
    // Held while the host speaks of it: lower, over the pictures, so that it leaves the page's title and tabs in view.
    property bool heldByHost: false
    readonly property Item toastGroup: group
    readonly property Item board: board
    readonly property Item icon: icon
    readonly property Item title: title
    readonly property Item message: message
    readonly property Item multiplier: multiplier

    y: Style.headerHeight + (overSlots ? 50 : overBingo ? 0 : heldByHost ? 380 : 30)
    width: overBingo ? 800 : 860
    height: overBingo ? 200 : 180
    scale: overSlots ? 1.2 : overBingo ? 0.62 : 1
    anchors.horizontalCenterOffset: overBingo ? 280 - parent.width / 2 : 0

    Item {
        // Over the panel the board comes in whole from the screen's edge, and only the letters fade: a board
        // that faded in would show the panel's own words through the toast's.
        visible: group.opacity > 0
        x: root.overBingo ? -(root.width + 60) * Math.pow(1 - group.opacity, 3) : 0
        y: root.overBingo ? 0 : -30 * Math.pow(1 - group.opacity, 3)
        width: parent.width
        height: parent.height

        Panel {
            id: board
            opacity: root.overBingo ? 1 : group.opacity
            radius: 50
            rimWidth: 6
            lip: 8
            shadow: 20
            anchors { fill: parent; margins: 8 }
        }
        Item {
            id: group
            opacity: 0
            anchors.fill: parent

            Rays { size: 250; tint: "#c0ffd23f"; anchors.centerIn: icon }
            Picture { id: icon; size: 136; x: 36; anchors.verticalCenter: parent.verticalCenter }
            RowLayout {
                spacing: 16
                anchors {
                    fill: parent
                    leftMargin: 190
                    rightMargin: 44
                    topMargin: (root.height - 136) / 2
                    bottomMargin: 24
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Title { id: title; size: 42; material: "gold"; width: parent.width; height: 54 }
                    Title { id: message; size: 64; y: 52; width: parent.width; height: 78 }
                }
                Tag { id: multiplier; visible: text !== ""; size: 44; rotation: 6 }
            }
            Sparkles { rate: 5; size: 60; anchors.fill: parent }
        }
    }
}
