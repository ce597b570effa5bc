import QtQuick
import QtQuick.Layouts
import Brivana

Panel {
    id: root
    readonly property var cardObjects: Array.from(markers.children).filter(child => child instanceof Picture)
    property alias cardsPlayingText: cardCount
    property alias bettingTierIcon: tier
    property alias topVipIncentive: vip
    property alias topVipIncentiveText: vip
    readonly property alias vipButton: vip
    property alias winnerGroup: winners
    property alias rewardsGroup: won
    property alias tournamentGroup: ranks
    property alias countdownGroup: countdown
    property alias titleText: title
    property alias bingoWinnerTitle: winners.title
    property alias bingoWinnersScroll: winners.scroll
    property alias bingoWinnerParent: winners.rows
    property alias winnersTopButton: winners.topButton
    property alias bingoTournamentTitle: ranks.title
    property alias bingoTournamentScroll: ranks.scroll
    property alias bingoTournamentParent: ranks.rows
    property alias rankingTopButton: ranks.topButton
    property alias tournamentEndsIn: ranks.note
    property alias rewards: won.display
    property alias emptyRewardsObject: won.nothing
    property alias smallCountdownText: status
    property alias countdownTitle: countdownTitle
    property alias countdownText: count
    property alias countdownTextParent: count
    property alias disclaimerText: disclaimer
    readonly property Component bingoWinnerPrefab: BingoWinnerItem { look: "winner"; width: parent?.width ?? 0 }
    readonly property Component bingoPrizePrefab: BingoWinnerItem { look: "prize"; width: parent?.width ?? 0 }

    Component.onCompleted: ranks.title.text = "TOURNAMENT:"

    ColumnLayout {
        anchors { fill: parent; margins: 40; topMargin: 96; bottomMargin: 34 }
        spacing: 18

        RowLayout {
            spacing: 16
            Layout.fillHeight: false

            Row {
                id: markers
                spacing: -14
                Repeater {
                    model: 4
                    Picture {
                        required property int index
                        source: "bingoround/card_classic"
                        width: 66
                        height: 76
                        rotation: index * 6 - 9
                        Picture { source: "icons/star"; size: 42; anchors.centerIn: parent }
                    }
                }
            }
            Title { id: cardCount; size: 52 }
            Picture { id: tier; size: 88 }
            Item { Layout.fillWidth: true }
            PushButton {
                id: vip
                picture: "icons/vip_gold"
                tint: Style.orange
                size: 46
                implicitWidth: 960
                implicitHeight: 96
            }
        }
        RowLayout {
            spacing: 30
            Layout.fillHeight: true

            BingoResultsList {
                id: winners
                emptyText: won.visible ? "Nobody called bingo." : "Prizes will be announced soon."
                implicitWidth: 100
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            BingoRewardsGroup { id: won; implicitWidth: 72; Layout.fillWidth: true; Layout.fillHeight: true }
            BingoResultsList {
                id: ranks
                emptyText: "Prizes will be announced soon."
                implicitWidth: 100
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        Row {
            id: countdown
            spacing: 36
            Layout.alignment: Qt.AlignHCenter
            Picture { source: "icons/clock"; size: 130 }
            Title { id: countdownTitle; size: 68; height: 130 }
            BingoCountdownNumber { id: count; size: 130; width: 300; height: 130 }
        }
        Title { id: status; visible: !countdown.visible && text !== ""; size: 62; Layout.fillWidth: true }
        Caption {
            id: disclaimer
            text: "Prizes are awarded when the round ends. No purchase necessary."
            size: Math.max(34, 30 / root.scale)
            Layout.fillWidth: true
        }
    }
    Ribbon { id: title; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } }
}
