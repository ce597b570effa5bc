import QtQuick
import Brivana

Overlay {
    id: root
    /// How far the bets have come in, from 0 to 1.
    property real slide: 0

    property alias titleText: ribbon
    property alias topVipIncentive: vip
    property alias betTierPanel: bets
    property alias tierButtons: bets.tiers
    property alias tierDownButton: bets.tierDown
    property alias tierUpButton: bets.tierUp
    property alias tierBetText: bets.betText
    property alias betDownButton: bets.less
    property alias betUpButton: bets.more
    property alias moneyballInfoButton: bets.moneyballInfo
    property alias sidebetInfoButton: bets.sideBetInfo
    property alias goldenTicketSidebetToggle: bets.sideBet
    readonly property list<Item> cardButtons: [one, two, three, four]
    readonly property list<Item> cardButtonTexts: [one.price, two.price, three.price, four.price]
    readonly property list<Item> buttonVipIncentives: [one.vip, two.vip, three.vip, four.vip]
    readonly property list<Item> adUnlockedTimerObjects: [one.timer, two.timer, three.timer, four.timer]

    sortingOrder: Layers.page

    Backdrop { source: "bingolobby/hall" }
    Item {
        // The top bar's featured tiles stand at the left edge.
        readonly property real side: Style.featuredWidth * Style.featuredCompactScale + 20

        width: 1920
        height: 1060
        scale: Math.min(1, (root.height - Style.headerHeight - Style.footerHeight - 30) / height,
                        (root.width - side - 30) / width)
        anchors {
            centerIn: parent
            verticalCenterOffset: (Style.headerHeight - Style.footerHeight) / 2
            horizontalCenterOffset: Math.max(0, side - (root.width - width * scale) / 2)
        }

        Item {
            id: cardPanel
            y: 150 * (1 - root.slide)
            width: parent.width

            Ribbon { id: ribbon; x: vip.visible ? 0 : (parent.width - width) / 2; size: 62; maximumWidth: 940 }
            PushButton {
                id: vip
                width: 930
                height: ribbon.height
                size: 42
                tint: Style.violet
                rim: Style.gold
                picture: "icons/vip_gold"
                anchors.right: parent.right
            }
            Row {
                y: 140
                spacing: 40

                BingoCardChoice { id: one; cards: 1; tone: "#1f6fd6" }
                BingoCardChoice { id: two; cards: 2; tone: "#12958a" }
                BingoCardChoice { id: three; cards: 3; tone: "#7a2fd6" }
                BingoCardChoice { id: four; cards: 4; tone: "#c2257a" }
            }
        }
        BingoBetPanel {
            id: bets
            visible: root.slide > 0
            opacity: root.slide
            y: 750 + 350 * (1 - root.slide)
            width: parent.width
        }
    }
}
