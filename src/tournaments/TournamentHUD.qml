import QtQuick
import Brivana

// Fills the slot HUD, and draws only at its sides.
Item {
    id: root
    property alias tournamentBtn: opener
    property alias closeButton: closer
    property alias infoBtn: info
    property alias leftPanel: standings
    property alias rightPanel: help
    readonly property Item m_timerText: timer.label
    property alias m_prizeGroup: prizeGroup
    property alias prizeTitle: prizeTitle
    property alias prizeDisplay: prize
    property alias m_activePlayerText: players
    readonly property list<Item> topPlayers: [first, second, third, fourth]

    component Drawer: Panel {
        property bool open: false
        property real shown: open ? 1 : 0

        // Below the top bar's featured tile.
        y: Style.headerHeight + 224
        width: 400
        radius: 40
        rimWidth: 6
        shadow: 16
        visible: shown > 0

        Behavior on shown { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
    }

    anchors.fill: parent

    Binding { target: SlotsGrid; property: "sidePanelWidth"; value: root.visible ? 420 * standings.shown : 0 }
    Component.onDestruction: SlotsGrid.sidePanelWidth = 0

    RoundButton {
        id: opener
        x: 20; y: standings.y; width: 140; height: 140
        visible: false
        caption: "Standings"
        picture: "icons/trophy"
        rim: Style.gold
    }

    Drawer {
        id: standings
        x: (width + 40) * (shown - 1) + 14
        height: 760

        Counter { id: timer; x: 18; y: 24; width: 300; height: 66; picture: "icons/clock" }
        RoundButton { id: closer; x: 324; y: 22; width: 66; height: 66; caption: "Hide standings"; text: "<" }
        Column {
            id: prizeGroup
            x: 20; y: 104

            Title { id: prizeTitle; width: 360; height: 52; size: 42; material: "gold" }
            PrizingDisplay { id: prize; width: 360; height: 100; size: 96; fontSize: 64; look: "inline" }
        }
        Row {
            x: 28; y: 262
            spacing: 12
            // A count that cannot be read shows none, nor the word.
            visible: players.text !== ""

            Title { id: players; size: 40; height: 56 }
            Caption { text: "PLAYERS"; size: 32; height: 56 }
        }
        Checkable {
            id: info
            x: 324; y: 256; width: 60; height: 60
            caption: "Tournament rules"

            Slab { anchors.fill: parent; radius: 30; lip: 4; tint: info.checked ? Style.pink : Style.blue }
            Title { anchors.fill: parent; text: "i"; size: 40 }
        }
        Column {
            x: 16; y: 326
            spacing: 6

            SlotsTournamentRanking { id: first }
            SlotsTournamentRanking { id: second }
            SlotsTournamentRanking { id: third }
            SlotsTournamentRanking { id: fourth }
        }
    }

    Drawer {
        id: help
        // It closes as it opened. While it slides away it has been answered.
        property Item dismissButton: open ? info : null
        x: root.width - (width + 14) * shown
        height: 600

        Picture { y: 26; size: 150; source: "icons/trophy"; anchors.horizontalCenter: parent.horizontalCenter }
        Body {
            size: 36
            text: "Spin with your tournament credits. Every win adds to your score, and the best scores take the prizes!"
            anchors { fill: parent; margins: 30; topMargin: 180 }
        }
    }
}
