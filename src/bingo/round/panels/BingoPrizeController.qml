import QtQuick
import QtQuick.Layouts
import Brivana

Slab {
    id: root
    required property Item introRoundObj
    readonly property var introRoundIcons: introRoundObj.icons
    property alias infoObject: info
    property alias roundIcon: icon
    property alias numParticipantsText: players
    property alias prizePanelBG: plate
    property alias prizeTitle: title
    property alias currentPrize: prize
    property alias remainingPrizesText: remaining
    property alias bingoWinnersToggle: winnersTab
    property alias bingoRankingToggle: rankingTab
    property alias bingoHistoryToggle: historyTab
    property alias bingoRankingPanel: rankingPanel
    property alias bingoWinnerParent: winners.rows
    property alias bingoWinnerRibbons: winners.ribbons
    property alias bingoRankingParent: ranking.rows
    property alias bingoRankingRibbons: ranking.ribbons
    readonly property alias board: board
    readonly property Component bingoWinnerPrefab: BingoWinnerItem { look: "compact"; width: winners.rowWidth }
    readonly property Component bingoRankingPrefab: bingoWinnerPrefab
    readonly property string defaultInfoBGSprite: "bingoround/prize_plain"
    readonly property string moneyballInfoBGSprite: "bingoround/prize_moneyball"
    // False for a round whose prize table cannot be read: then the winners take the prize's room.
    property bool prizesKnown: true

    component Tab: TabButton {
        group: tabs
        implicitWidth: 100
        implicitHeight: 92
        Layout.fillWidth: true
    }

    tint: Style.plum
    rim: "#7a4fdc"
    radius: 44
    gloss: 0.08
    shadow: 24

    ToggleGroup { id: tabs }
    ColumnLayout {
        anchors { fill: parent; margins: 20 }
        spacing: 18

        Item {
            id: info
            implicitHeight: root.prizesKnown ? 460 : 110
            Layout.fillWidth: true

            Picture { id: icon; x: 10; y: -6; width: 170; height: 116 }
            Counter { id: players; picture: "bingoround/players"; x: 210; y: 16; width: 250; height: 72 }
            Picture {
                id: plate
                visible: root.prizesKnown
                y: 118
                width: parent.width
                height: 300
                mode: Picture.Stretch
                Title { id: title; y: 16; width: parent.width; size: 48; material: "gold" }
                PrizingDisplay {
                    id: prize
                    size: 150
                    fontSize: 58
                    anchors { fill: parent; margins: 22; topMargin: 76; bottomMargin: 48 }
                }
                Sparkles { anchors.fill: parent; rate: 2; size: 56 }
            }
            Ribbon {
                id: remaining
                visible: root.prizesKnown
                size: 46
                width: parent.width - 50
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            }
        }
        RowLayout {
            spacing: 12
            Layout.fillHeight: false
            Tab { id: winnersTab; caption: "Winners"; picture: "icons/crown"; checked: true }
            Tab { id: rankingTab; caption: "Rankings"; picture: "icons/trophy" }
            Tab { id: historyTab; caption: "Called balls"; picture: "bingoround/ball_b" }
        }
        Caption {
            text: historyTab.checked ? "CALLED BALLS" : rankingTab.checked ? "TOURNAMENT RANKS" : "WINNERS"
            size: 32
            Layout.fillWidth: true
            Layout.bottomMargin: -12
            Layout.topMargin: -4
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BingoStandings {
                id: winners
                visible: winnersTab.checked
                anchors.fill: parent
                emptyText: "Be the first to call bingo!"
            }
            Item {
                id: rankingPanel
                anchors.fill: parent
                BingoStandings {
                    id: ranking
                    visible: rankingTab.checked
                    anchors.fill: parent
                    emptyText: "Call a bingo to get on the board!"
                }
            }
            BingoHistoryController { id: board; visible: historyTab.checked; anchors.fill: parent }
        }
    }
}
