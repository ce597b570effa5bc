import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    id: root
    // Larger and lower, to be noticed beside spinning reels.
    property bool overSlots: false
    // Smaller, over the bingo prize panel: the ball tray runs under the middle of the top bar.
    property bool overBingo: false
    readonly property Item toastGroup: group
    readonly property Item icon: icon
    readonly property Item title: title
    readonly property Item message: message
    readonly property Item multiplier: multiplier

    y: Style.headerHeight + (overSlots ? 50 : overBingo ? 10 : 30)
    width: 860
    height: 180
    scale: overSlots ? 1.2 : overBingo ? 0.62 : 1
    anchors.horizontalCenterOffset: overBingo ? 290 - parent.width / 2 : 0

    Item {
        id: group
        visible: opacity > 0
        opacity: 0
        y: -30 * Math.pow(1 - opacity, 3)
        width: parent.width
        height: parent.height

        Panel { radius: 50; rimWidth: 6; lip: 8; shadow: 20; anchors { fill: parent; margins: 8 } }
        Rays { size: 250; tint: "#c0ffd23f"; anchors.centerIn: icon }
        Picture { id: icon; size: 136; x: 36; anchors.verticalCenter: parent.verticalCenter }
        RowLayout {
            spacing: 16
            anchors { fill: parent; leftMargin: 190; rightMargin: 44; topMargin: 22; bottomMargin: 24 }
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
