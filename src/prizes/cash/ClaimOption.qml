import QtQuick
import Brivana

// One way to take a cash prize. Once chosen it asks for a second tap, anywhere on it.
Touchable {
    id: root
    property alias text: amount.text
    property alias picture: picture.source
    property alias tint: card.tint
    readonly property Item icon: picture
    property bool chosen: false
    property bool passedOver: false

    implicitWidth: 410
    implicitHeight: 620
    opacity: passedOver ? 0.5 : 1

    Card {
        id: card
        anchors.fill: parent
        radius: 44
        rim: root.chosen ? "white" : Style.gold
        rimWidth: root.chosen ? 10 : 6
        gloss: 0.2
    }
    Rays { size: 390; turning: root.chosen; anchors.centerIn: picture }
    Title { text: root.caption; size: 52; x: 24; y: 26; width: parent.width - 2 * x; height: 64 }
    Picture { id: picture; size: 250; y: 105; anchors.horizontalCenter: parent.horizontalCenter }
    Title { id: amount; size: 100; material: "gold"; x: 24; y: 355; width: parent.width - 2 * x; height: 120 }
    Slab {
        id: confirm
        x: 36; y: 486
        width: parent.width - 2 * x
        height: 100
        radius: 32
        tint: root.chosen ? Style.green : "#60150530"
        gloss: root.chosen ? 0.45 : 0
        lip: root.chosen ? 8 : 0
        Pulse on scale { running: root.chosen; alwaysRunToEnd: true }

        Title { text: root.chosen ? "CONFIRM" : "SELECT"; size: 52; anchors.fill: parent }
    }
}
