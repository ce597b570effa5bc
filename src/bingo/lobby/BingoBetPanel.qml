import QtQuick
import Brivana

// The moneyball tiers, the bet on a card and the side bet.
Panel {
    id: root
    property bool showsCash: true
    property bool hasMoneyballs: true
    readonly property bool showsAmounts: showsCash && hasMoneyballs
    readonly property list<Item> tiers: [standard, highLimit, highRoller]
    readonly property Item betText: bet.label
    readonly property Item less: less
    readonly property Item more: more
    readonly property Item moneyballInfo: moneyballInfo
    readonly property Item sideBet: sideBet
    readonly property Item sideBetInfo: sideBetInfo

    component Tier: Touchable {
        id: tier
        property bool selected: false
        property alias picture: emblem.source
        property alias text: amount.text

        width: 196
        height: 196

        Well { anchors.fill: parent; rim: tier.selected ? Style.gold : Style.violet; rimWidth: tier.selected ? 8 : 3 }
        Glow { visible: tier.selected; tint: Style.gold; opacity: 0.6; anchors.fill: parent }
        Picture { id: emblem; x: (parent.width - size) / 2; y: 14; size: amount.visible ? 116 : 168 }
        Picture { visible: !tier.interactable; source: "icons/lock"; x: 120; y: 6; size: 72 }
        Title {
            id: amount
            visible: root.showsAmounts
            opacity: tier.selected ? 1 : 0.5
            y: 124
            width: parent.width
            height: 62
            size: 52
        }
    }
    component Info: RoundButton { text: "i"; width: 68; height: 68 }

    height: 310
    radius: 48
    rimWidth: 7
    shadow: 20

    Row {
        y: 20
        spacing: 56
        anchors.horizontalCenter: parent.horizontalCenter

        Item {
            width: 620
            height: 270

            Title { text: root.showsAmounts ? "MONEYBALL: WIN UP TO" : "TIER"; width: parent.width; height: 56; size: 40 }
            Row {
                y: 64
                spacing: 16
                anchors.horizontalCenter: parent.horizontalCenter

                Tier { id: standard; caption: "STANDARD"; picture: "icons/tier_standard" }
                Tier { id: highLimit; caption: "HIGH LIMIT"; picture: "icons/tier_high_limit" }
                Tier { id: highRoller; caption: "HIGH ROLLER"; picture: "icons/tier_high_roller" }
            }
            Info { id: moneyballInfo; visible: root.showsCash; caption: "About moneyballs"; x: 552; y: -6 }
        }
        Item {
            width: 580
            height: 270

            Title { text: "BET PER CARD"; width: parent.width; height: 56; size: 40 }
            RoundButton { id: less; caption: "Lower bet"; text: "-"; y: 104 }
            Counter { id: bet; picture: "icons/coin"; x: 130; y: 112; width: 320; height: 100 }
            RoundButton { id: more; caption: "Raise bet"; text: "+"; x: 464; y: 104 }
        }
        Item {
            visible: sideBet.offered
            width: 520
            height: 270

            Title { text: "SIDE BET"; width: parent.width; height: 56; size: 40 }
            Touchable {
                id: sideBet
                property bool offered: true
                property bool activated: false
                property bool locked: false
                property alias text: extra.text

                caption: "Side bet"
                y: 64
                width: parent.width
                height: 196

                Well { anchors.fill: parent; rim: sideBet.activated ? Style.gold : Style.violet; rimWidth: 6 }
                Item {
                    opacity: sideBet.activated ? 1 : 0.5

                    Picture { source: "icons/golden_ticket"; x: 20; y: 20; size: 156 }
                    Title { id: extra; x: 184; y: 14; width: 320; height: 168; size: 90 }
                }
                Picture {
                    visible: sideBet.locked || sideBet.activated
                    source: sideBet.locked ? "icons/lock" : "icons/check"
                    x: 10
                    y: 112
                    size: 76
                }
            }
            Info { id: sideBetInfo; caption: "About side bets"; x: 452; y: -6 }
        }
    }
}
