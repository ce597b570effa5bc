import QtQuick
import Brivana

FlipCard {
    id: root
    /// The live round or a tournament, Showtime, Grand Prize.
    property int look: 0
    property bool dimmed: false
    /// The card's prize table cannot be read.
    property bool prizesUnknown: false
    readonly property color tone: ["#1f6fd6", "#c2257a", "#b8720c"][look]

    property alias title: emblem
    property alias icon: icon
    property alias nameText: name
    property alias joinButton: join
    property alias instantCashTitle: prizeTitle
    property alias instantCashText: prize
    property alias typeBanner: typeBanner
    property alias bannerText: status
    property alias tournamentPointsGroup: points
    property alias tournamentPointsText: points.label
    property alias moneyBallWinText: table.moneyball
    property alias payoutsGroup: table.payoutsGroup
    property alias payouts: table.payouts
    property alias rankingsGroup: table.rankingsGroup
    property alias rankingParent: table.rankingParent
    property alias disclaimer: table.disclaimer
    readonly property list<Item> toDisable: [board, art, join]

    back: BingoItemBack { id: table; anchors.fill: parent; prizesUnknown: root.prizesUnknown }
    // Its rays turn behind the pictures, so none of the front can be drawn once.
    frontMoving: Item {
        anchors.fill: parent

        Slab {
            id: board
            radius: root.radius - 8
            tint: root.tone
            gloss: 0.15
            lip: 0
            anchors { fill: parent; margins: 8 }
        }
        Item {
            id: art
            y: 112
            width: parent.width
            height: 400

            Rays { size: 590; turning: !root.dimmed; anchors.centerIn: parent }
            Glow { size: 460; opacity: 0.6; anchors.centerIn: parent }
            Picture { source: "bingolobby/card"; x: 40; y: 95; width: 190; height: 220; rotation: -16 }
            Picture { source: "bingolobby/card"; x: 390; y: 95; width: 190; height: 220; rotation: 16 }
            Sparkles { playing: !root.dimmed; rate: 3; anchors { fill: parent; margins: 40 } }
        }
        Picture { id: icon; size: 300; anchors.centerIn: art }
        Title { id: name; x: 80; y: 26; width: 460; height: 120; size: 54; wrap: true; material: "gold" }
        Tag { id: typeBanner; x: 24; y: 152; rotation: -6; maximumWidth: 400 }
        Counter { id: points; x: 170; y: 466; width: 280; height: 72; picture: "icons/trophy" }
        Well {
            x: 30
            y: 546
            width: parent.width - 60
            height: 232

            Picture { id: emblem; x: 18; y: 24; size: 120 }
            Caption { id: prizeTitle; x: 150; y: 12; width: 360; height: 46 }
            Title { id: prize; x: 150; y: 52; width: 360; height: 112; size: 100; material: "green" }
            Title { id: status; y: 164; width: parent.width; height: 56; size: 44 }
        }
        PushButton { id: join; x: 50; y: 794; width: parent.width - 100; height: 118; size: 58 }
    }
}
