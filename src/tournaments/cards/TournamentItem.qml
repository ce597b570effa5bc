import QtQuick
import Brivana

Item {
    id: root
    property bool dimmed: false
    property alias machineName: machine.name
    property alias rotationPivotRect: pivot
    property alias frontGroup: front
    property alias backGroup: back
    readonly property list<Item> toDisable: [board, showcase, join]
    property alias joinButton: join
    property alias infoButton: info
    property alias tierStateGroup: lock
    property alias tierIcon: lockIcon
    property alias tierText: lockText
    readonly property Item icon: machine.picture
    property alias bannerText: banner
    property alias typeBanner: ribbon
    property alias instantCashTitle: prizeTitle
    property alias instantCashText: prize
    readonly property var howToWinFonts: ["green", "gold"]
    property alias disclaimer: rules
    property alias tier1Payouts: firstTier
    property alias tier2Payouts: secondTier
    property alias tier1PayoutsGroup: firstPage
    property alias tier2PayoutsGroup: secondPage
    property alias rankingsGroup: rankingsPage
    property alias rankingParent: rankings

    component Page: Item {
        property alias title: heading.text

        anchors { fill: parent; margins: 40; bottomMargin: 210 }
        visible: opacity > 0

        Title { id: heading; x: 70; width: parent.width - 140; height: 80; size: 60; material: "gold" }
    }

    width: Style.cardWidth
    height: Style.cardHeight

    Item {
        id: pivot
        anchors.fill: parent

        Panel { id: board; anchors.fill: parent; radius: 44; rimWidth: 8; shadow: 20; tint: "#1f49c4" }

        Item {
            id: front
            anchors.fill: parent

            Item {
                id: showcase
                anchors.fill: parent

                Rays { size: 600; y: 140; turning: !root.dimmed; anchors.horizontalCenter: parent.horizontalCenter }
                Title { id: prizeTitle; x: 110; y: 52; width: 400; height: 56; size: 46 }
                // Enlarged from the size that code gives it; the smallest size is a lone picture.
                Title { id: prize; x: 130; y: 128; width: 360; height: 100; scale: size > 50 ? 1.5 : 2.4 }
                MachineFace {
                    id: machine
                    y: 258; width: 390; height: 390
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Picture { x: 22; y: 500; size: 150; rotation: -12; source: "icons/trophy" }
            }
            Sparkles { visible: !root.dimmed; rate: 3; anchors { fill: parent; margins: 50; bottomMargin: 300 } }
            Well {
                x: 50; y: 666; width: parent.width - 100; height: 92

                Title { id: banner; size: 46; anchors { fill: parent; margins: 6; leftMargin: 20; rightMargin: 20 } }
            }
            PushButton { id: join; x: 50; y: 774; width: parent.width - 100; height: 126 }
            Row {
                id: lock
                visible: false
                anchors.centerIn: join
                spacing: 20

                Picture { id: lockIcon; size: 100 }
                Title { id: lockText; size: 42; height: 100 }
            }
            Tag {
                id: ribbon
                property string look: "reloader"

                size: 42
                maximumWidth: 440
                tint: ({ reloader: Style.pink, extender: Style.orange, invite: Style.violet })[look]
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 6 }
            }
        }

        Item {
            id: back
            visible: false
            anchors.fill: parent

            Page {
                id: firstPage
                title: "PAYOUTS"
                PayoutPrizingDisplay { id: firstTier; y: 100; width: parent.width; rowHeight: 106 }
            }
            Page {
                id: secondPage
                title: "MORE PRIZES"
                opacity: 0
                PayoutPrizingDisplay { id: secondTier; y: 100; width: parent.width; rowHeight: 106 }
            }
            Page {
                id: rankingsPage
                title: "LEADERBOARD"
                opacity: 0
                RowList { id: rankings; rowSize: 84; spacing: 10; anchors { fill: parent; topMargin: 100; rightMargin: -22 } }
            }
            Body { id: rules; x: 40; y: 745; width: parent.width - 80; height: 160; size: 32 }
        }

        RoundButton {
            id: info
            x: parent.width - width - 18; y: 22; width: 88; height: 88
            caption: "Info"
            text: "i"
            rim: Style.gold
        }
    }
}
