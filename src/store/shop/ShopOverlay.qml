import QtQuick
import QtQuick.Layouts
import Brivana

Overlay {
    id: root

    property alias closeButton: close
    property alias m_defaultToggle: coinsToggle
    property alias m_freeCoinsToggle: freeCoinsToggle
    property alias m_briefCaseToggle: briefcaseToggle
    property alias m_boosterToggle: boosterToggle
    property alias m_creditsToggle: ticketsToggle
    property alias m_vipToggle: vipToggle

    property alias coinIAP: coins.packs
    property alias coinsVideoButton: coins.videoButton
    property alias coinsOfferButton: coins.offerButton
    property alias coinsSurveyButton: coins.surveyButton
    property alias freeCoinsVideoButton: freeCoins.videoButton
    property alias freeCoinsOfferButton: freeCoins.offerButton
    property alias freeCoinsSurveyButton: freeCoins.surveyButton
    property alias gachaShop: briefcases

    property alias boosterIAP: boosters.passes
    property alias diamondBoosterLocked: boosters.diamondLock
    property alias experienceTimerText: boosters.experienceTimer
    property alias dropsTimerText: boosters.dropsTimer
    property alias diamondsTimerText: boosters.diamondsTimer
    property alias autoDaubTimerText: boosters.autoDaubTimer

    property alias goldenTicketIAP: tickets.packs
    property alias goldenTicketDiamond: tickets.swap
    property alias goldenTicketButton: tickets.swapButton
    property alias currentDiamondCurrency: tickets.diamonds
    property alias currentGTicketCurrency: tickets.tickets
    readonly property Item gTicketIcon: tickets.visible ? tickets.tickets.icon : ticketsToggle

    property alias vipTab: vip
    property alias vipIAP: vip.metalPasses
    property alias vipBaseIAP: vip.basePasses
    property alias vipTierObjs: vip.tiers
    property alias inactiveVIPPanel: vip.offers
    property alias activeVIPPanel: vip.membership
    readonly property list<Item> vipRenewalIAP: vip.membership.passes
    readonly property Item renewUpgradeGrid: vip.membership.renewal
    readonly property Item vipDurationText: vip.membership.duration
    readonly property Item vipUpgradeButtonObj: vip.membership.upgradeButton

    component Tab: TabButton {
        group: tabs
        implicitHeight: 116
        Layout.fillWidth: true
        Layout.maximumWidth: 460
    }

    ToggleGroup { id: tabs }
    Backdrop { source: "shop/backdrop" }
    Item {
        width: Math.min(root.width - 100, 2500)
        height: 1270
        anchors.centerIn: parent

        RowLayout {
            width: parent.width
            spacing: 14

            Tab { id: coinsToggle; text: "COINS"; picture: "icons/coin"; checked: true; implicitWidth: 330 }
            Tab { id: freeCoinsToggle; text: "FREE COINS"; picture: "icons/ad"; implicitWidth: 420 }
            Tab { id: briefcaseToggle; text: "BRIEFCASES"; picture: "icons/briefcase_gold"; implicitWidth: 420 }
            Tab { id: boosterToggle; text: "BOOSTERS"; picture: "icons/bolt"; implicitWidth: 400 }
            Tab { id: ticketsToggle; text: "TICKETS"; picture: "icons/golden_ticket"; implicitWidth: 370 }
            Tab { id: vipToggle; picture: "icons/crown"; implicitWidth: text.length > 3 ? 420 : 280 }
            CloseButton { id: close; Layout.alignment: Qt.AlignRight }
        }
        Item {
            anchors { fill: parent; topMargin: 170 }

            ShopCoinsTab { id: coins; visible: coinsToggle.checked; anchors.fill: parent }
            ShopFreeCoinsTab { id: freeCoins; visible: freeCoinsToggle.checked; anchors.fill: parent }
            GachaShop { id: briefcases; visible: briefcaseToggle.checked; anchors.fill: parent }
            ShopBoostersTab { id: boosters; visible: boosterToggle.checked; anchors.fill: parent }
            ShopTicketsTab { id: tickets; visible: ticketsToggle.checked; anchors.fill: parent }
            ShopVipTab { id: vip; visible: vipToggle.checked; anchors.fill: parent }
        }
    }
}
