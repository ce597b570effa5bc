import QtQuick
import Brivana

// A craps layout to roll the dice on: the point boxes, the puck and the two dice.
Overlay {
    id: root
    property alias firstDie: first
    property alias secondDie: second
    property alias pointChip: chip
    property alias swipeHint: hint
    property alias betBoxes: bets
    property alias rollButton: roll
    property alias closeButton: close

    Backdrop { source: "shell/stage" }
    Slab {
        anchors { fill: parent; margins: 40 }
        radius: 80; tint: "#116b3a"; rim: Style.gold; rimWidth: 12; gloss: 0.08; lip: 14
    }
    Title { text: "CRAPS"; size: 90; anchors { right: parent.right; bottom: parent.bottom; margins: 110 } }
    // Under the puck's spots, which lie in the world's units: 1.12 apart, 3.41 above the middle.
    Row {
        id: points
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -0.222 * root.height }
        y: root.height * 0.159 - 70
        spacing: root.height * 0.112 - 140
        Repeater {
            model: ["4", "5", "SIX", "8", "NINE", "10"]
            Slab {
                width: 140; height: 140; radius: 20; tint: "#0c5a30"; rim: "white"; rimWidth: 5; lip: 0
                Title { anchors.fill: parent; text: modelData; size: 56 }
            }
        }
    }
    // Between the point boxes and the hint, closing up on a short screen so that the hint stays clear.
    Column {
        id: bets
        readonly property real roomTop: points.y + points.height + 60
        readonly property real roomBottom: hint.y - 40

        x: 180
        y: Math.max(roomTop, Math.min(root.height * 0.36, roomBottom - height))
        spacing: Math.max(20, Math.min(root.height * 0.17 - 150, (roomBottom - roomTop - 3 * 150) / 2))
        Repeater {
            model: ["COME", "FIELD  2 · 3 · 4 · 9 · 10 · 11 · 12", "PASS LINE"]
            Slab {
                width: root.width - 1100; height: 150; radius: 30; tint: "#0c5a30"; rim: "white"; rimWidth: 5; lip: 0
                Title { anchors.fill: parent; text: modelData; size: 64 }
            }
        }
    }
    CrapsPointChipController { id: chip }
    CrapsDie { id: first; x: root.width - 700; y: root.height - 560 }
    CrapsDie { id: second; x: root.width - 440; y: root.height - 520 }
    Caption { id: hint; text: "TAP ROLL TO THROW"; size: 44; anchors { horizontalCenter: parent.horizontalCenter; bottom: roll.top; bottomMargin: 20 } }
    PushButton { id: roll; text: "ROLL"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } }
    CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: 40 } }
}
