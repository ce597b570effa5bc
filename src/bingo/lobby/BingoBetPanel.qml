import QtQuick
import QtQuick.Layouts
import Brivana

// The moneyball tiers, the bet on a card and the side bet.
Panel {
    id: root
    property bool showsCash: true
    property bool hasMoneyballs: true
    readonly property bool showsAmounts: showsCash && hasMoneyballs
    readonly property list<Item> tiers: [standard, highLimit, highRoller]
    readonly property Item tierDown: tierDown
    readonly property Item tierUp: tierUp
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

        implicitWidth: 180
        implicitHeight: 180

        Well { anchors.fill: parent; rim: tier.selected ? Style.gold : Style.violet; rimWidth: tier.selected ? 8 : 3 }
        Glow { visible: tier.selected; tint: Style.gold; opacity: 0.6; anchors.fill: parent }
        Picture { id: emblem; x: (parent.width - size) / 2; y: 12; size: amount.visible ? 104 : 152 }
        Picture { visible: !tier.interactable; source: "icons/lock"; x: parent.width - 70; y: 4; size: 64 }
        Title {
            id: amount
            visible: root.showsAmounts
            opacity: tier.selected ? 1 : 0.5
            y: 112
            width: parent.width
            height: 58
            size: 48
        }
    }
    component Step: RoundButton { implicitWidth: 76; Layout.alignment: Qt.AlignVCenter }
    component Info: RoundButton {
        text: "i"
        width: 68
        height: 68
        anchors { right: parent.right; top: parent.top; topMargin: -6 }
    }
    component Heading: Title { width: parent.width; height: 56; size: 40 }

    height: 310
    radius: 48
    rimWidth: 7
    shadow: 20

    RowLayout {
        spacing: 40
        anchors { fill: parent; leftMargin: 40; rightMargin: 40; topMargin: 20; bottomMargin: 20 }

        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: tierRow.implicitWidth

            Heading { text: root.showsAmounts ? "MONEYBALL: WIN UP TO" : "TIER" }
            RowLayout {
                id: tierRow
                spacing: 12
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 10 }

                // The steps wrap round the tiers that the player has reached.
                Step { id: tierDown; caption: "Previous tier"; text: "<" }
                Tier { id: standard; caption: "STANDARD"; picture: "icons/tier_standard" }
                Tier { id: highLimit; caption: "HIGH LIMIT"; picture: "icons/tier_high_limit" }
                Tier { id: highRoller; caption: "HIGH ROLLER"; picture: "icons/tier_high_roller" }
                Step { id: tierUp; caption: "Next tier"; text: ">" }
            }
            Info { id: moneyballInfo; visible: root.showsCash; caption: "About moneyballs" }
        }
        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.minimumWidth: betRow.implicitWidth

            Heading { text: "BET PER CARD" }
            RowLayout {
                id: betRow
                spacing: 12
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 42 }

                RoundButton { id: less; caption: "Lower bet"; text: "-" }
                Counter { id: bet; picture: "icons/coin"; implicitWidth: 290; implicitHeight: 100 }
                RoundButton { id: more; caption: "Raise bet"; text: "+" }
            }
        }
        Item {
            visible: sideBet.offered
            Layout.fillHeight: true
            Layout.preferredWidth: 480

            Heading { text: "SIDE BET" }
            Touchable {
                id: sideBet
                property bool offered: true
                property bool activated: false
                property bool locked: false
                property alias text: extra.text

                caption: "Side bet"
                height: 180
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 10 }

                Well { anchors.fill: parent; rim: sideBet.activated ? Style.gold : Style.violet; rimWidth: 6 }
                Item {
                    opacity: sideBet.activated ? 1 : 0.5
                    anchors.fill: parent

                    Picture {
                        id: ticket
                        source: "icons/golden_ticket"
                        x: 16
                        size: 148
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Title {
                        id: extra
                        size: 90
                        anchors { fill: parent; leftMargin: ticket.x + ticket.size + 8; rightMargin: 16; margins: 10 }
                    }
                }
                Picture {
                    visible: sideBet.locked || sideBet.activated
                    source: sideBet.locked ? "icons/lock" : "icons/check"
                    x: 8
                    y: parent.height - 84
                    size: 76
                }
            }
            Info { id: sideBetInfo; caption: "About side bets" }
        }
    }
}
