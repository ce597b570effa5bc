import QtQuick
import Brivana

// One to four cards, and what they cost.
Touchable {
    id: root
    property int cards: 1
    property color tone
    property bool needsVideo: false
    readonly property Item price: price
    readonly property Item vip: vip
    readonly property Item timer: timer

    caption: cards === 1 ? "1 CARD" : cards + " CARDS"
    width: 450
    height: 580

    Slab {
        anchors.fill: parent
        radius: 44
        tint: root.interactable ? root.tone : Qt.darker(Style.grey)
        rim: Style.gold
        rimWidth: 7
        gloss: 0.15
    }
    Rays { x: 10; y: 50; size: 430; turning: root.interactable }
    Title { text: root.caption; y: 24; width: parent.width; size: 66; material: "gold" }
    Repeater {
        model: root.cards

        Picture {
            required property int index
            readonly property real spread: index - (root.cards - 1) / 2

            source: "bingolobby/card"
            greyed: !root.interactable
            x: (root.width - width) / 2 + 44 * spread
            y: 135 + 7 * spread * spread
            width: 215
            height: 249
            rotation: 11 * spread
        }
    }
    Slab {
        id: button
        x: 30
        y: 436
        width: parent.width - 60
        height: 116
        radius: 38
        gloss: 0.45
        tint: !root.interactable ? Style.grey : root.needsVideo ? Style.orange : Style.green

        Picture { visible: root.needsVideo; source: "icons/ad"; x: 24; y: 12; size: 84 }
        Title {
            id: price
            size: 58
            outlineColor: Qt.darker(button.tint, 2.8)
            anchors { fill: parent; leftMargin: root.needsVideo ? 120 : 15; rightMargin: 15; bottomMargin: 8 }
        }
    }
    Counter { id: timer; visible: false; x: 22; y: 362; width: 200; height: 62; picture: "icons/clock" }
    IconButton {
        id: vip
        caption: "VIP"
        picture: "icons/vip_" + ["base", "bronze", "silver", "gold"][root.cards - 1]
        x: parent.width - 118
        y: 332
        size: 96
    }
}
