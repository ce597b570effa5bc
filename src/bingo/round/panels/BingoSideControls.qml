import QtQuick
import Brivana

// The column to the right of the cards.
Item {
    id: root
    required property Flickable cardScroll
    property bool cardsCovered: false
    readonly property alias ballsLeft: ballsLeft
    readonly property alias autoDaubButton: autoDaub
    readonly property alias autoDaubCheck: check
    readonly property alias timer: timer
    readonly property alias infoButton: info

    Well {
        width: parent.width
        height: 170
        Caption { y: 14; width: parent.width; text: "BALLS LEFT"; size: 34 }
        Title { id: ballsLeft; y: 56; width: parent.width; height: 104; size: 92; material: "gold" }
    }
    Touchable {
        id: autoDaub
        caption: "Auto daub"
        y: 200
        width: parent.width
        height: 300
        Card { anchors.fill: parent; rim: check.visible ? Style.green : "#7a4fdc"; rimWidth: 6 }
        Picture { source: "icons/booster_autodaub"; size: 160; y: 18; anchors.horizontalCenter: parent.horizontalCenter }
        Title { y: 182; width: parent.width; text: "AUTO DAUB"; size: 38 }
        Title {
            y: 228
            width: parent.width
            text: check.visible ? "ON" : "OFF"
            size: 48
            material: check.visible ? "green" : "silver"
        }
        Picture { id: check; source: "icons/check"; size: 76; x: parent.width - 64; y: -12 }
        Counter { id: timer; picture: "icons/clock"; y: parent.height + 16; width: parent.width; height: 64 }
    }
    PushButton {
        readonly property real range: root.cardScroll.contentHeight - root.cardScroll.height
        readonly property bool atTop: root.cardScroll.contentY < range / 2

        visible: root.cardScroll.visible && root.cardScroll.interactive && !root.cardsCovered
        text: atTop ? "MORE\nCARDS" : "FIRST\nCARDS"
        caption: "Other cards"
        tint: Style.blue
        size: 44
        width: parent.width
        height: 160
        anchors { bottom: info.top; bottomMargin: 24 }
        onClicked: { turn.to = atTop ? range : 0; turn.restart() }
        NumberAnimation { id: turn; target: root.cardScroll; property: "contentY"; duration: 220 }
    }
    RoundButton {
        id: info
        caption: "How to play"
        text: "?"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
    }
}
