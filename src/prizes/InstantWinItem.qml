import QtQuick
import Brivana

FlipCard {
    id: root
    // A third as tall, with the machine beside the words.
    property bool compact: false
    property int tier: 0
    property bool locked: false
    property alias joinButton: join
    property alias joinText: play
    property alias tierStateGroup: lock
    property alias tierIcon: chip
    property alias tierText: unlockLevel
    property alias icon: machine
    property alias bannerText: ends
    property alias instantCashGroup: cash
    property alias instantCashText: amount
    property alias symbol: symbol
    property alias prizeText: promise
    readonly property list<Item> toDisable: [art]

    readonly property color tone: ["#1f74d8", "#cf2444", "#6a2bd0"][tier]
    // The column that the words stand in.
    readonly property real wordsX: compact ? 282 : 50
    readonly property real wordsWidth: width - wordsX - (compact ? 28 : 50)

    height: compact ? 296 : Style.cardHeight
    backTint: Qt.darker(tone, 1.7)

    // Its rays turn behind the machine, so none of the front can be drawn once.
    frontMoving: Touchable {
        id: join
        caption: "Instant win"
        pressedScale: 0.98
        anchors.fill: parent

        Item {
            id: art
            anchors.fill: parent

            Slab {
                anchors { fill: parent; margins: 8 } radius: root.radius - 8
                tint: root.tone
                rimWidth: 0
                gloss: 0.15
                lip: 0
            }
            Rays { size: root.compact ? 280 : 600; turning: !root.locked; anchors.centerIn: frame }
            Slab {
                id: frame
                x: root.compact ? 26 : (root.width - width) / 2
                y: root.compact ? 26 : 130
                width: root.compact ? 244 : 400
                height: width
                radius: 36
                rim: Style.gold
                lip: 0
                shadow: 16

                Picture { id: machine; radius: 29; mode: Picture.Cover; anchors { fill: parent; margins: 7 } }
            }
            Ribbon {
                text: "INSTANT WIN"
                size: root.compact ? 30 : 56
                width: root.compact ? 224 : 460
                x: frame.x + (frame.width - width) / 2
                y: root.compact ? 14 : 40
            }
            Column {
                id: cash
                x: root.wordsX
                y: root.compact ? 18 : 546
                spacing: root.compact ? -8 : -14

                Title { text: "WIN UP TO"; size: root.compact ? 30 : 44; width: root.wordsWidth }
                Title { id: amount; size: root.compact ? 92 : 140; material: "gold"; width: root.wordsWidth }
            }
            Title {
                id: ends
                size: root.compact ? 30 : 40
                x: root.wordsX
                y: action.y - height - (root.compact ? 4 : 12)
                width: root.wordsWidth
            }
        }
        Sparkles { visible: !root.locked; rate: 2; anchors.fill: parent }
        Slab {
            id: action
            x: root.wordsX
            y: root.height - height - (root.compact ? 24 : 36)
            width: root.wordsWidth
            height: root.compact ? 86 : 116
            radius: height * 0.32
            tint: root.locked ? Style.night : Style.green
            gloss: root.locked ? 0.05 : 0.45

            Title { id: play; size: parent.height * 0.52; outlineColor: "#0b3d12"; anchors.fill: parent }
            Row {
                id: lock
                visible: false
                spacing: 14
                anchors.centerIn: parent

                Picture { id: chip; size: action.height * 0.8 }
                Title { id: unlockLevel; size: root.compact ? 31 : 42; lineSpacing: 0.85; height: chip.height }
            }
        }
        Picture {
            visible: root.locked
            source: "icons/lock"
            size: frame.width * 0.45
            x: frame.x + (frame.width - width) / 2
            y: frame.y + (frame.height - height) / 2
        }
    }
    back: [
        Rays { size: symbol.size * 1.3; anchors.centerIn: symbol },
        Picture {
            id: symbol
            size: root.compact ? 210 : 420
            x: root.compact ? 40 : (root.width - width) / 2
            y: root.compact ? 40 : 140

            Picture { source: "icons/cash"; size: parent.size * 0.42; anchors.centerIn: parent }
        },
        Body {
            id: promise
            size: root.compact ? 38 : 58
            x: root.wordsX
            y: root.compact ? 70 : 620
            width: root.wordsWidth
            height: root.compact ? 190 : 240
        }
    ]
}
