import QtQuick
import QtQuick.Layouts
import Brivana

Overlay {
    id: root
    property alias prompt: popup
    property alias claimText: alternatives
    property alias optionsGroup: options
    property alias confirmCashGrp: cash
    property alias confirmVIPGrp: vip
    property alias confirmGTGrp: tickets
    property alias confirmCoinsGrp: coins
    property alias vipPrizeIcon: vip.icon
    property alias closeButton: popup.closeButton
    property alias closeScrimButton: outside
    property string selected

    component Option: ClaimOption {
        required property string name
        chosen: root.selected === name
        passedOver: root.selected !== "" && !chosen
    }

    sortingOrder: Layers.overTutorial

    Popup {
        id: popup
        title: "YOU WON CASH!"
        ribbonTint: Style.green
        festive: true
        panelWidth: Math.max(1500, options.implicitWidth + 160)

        Heading { text: "Claim your prize"; size: 76 }
        Body { id: alternatives; size: 44 }
        ButtonRow {
            id: options
            spacing: Style.gap

            Option { id: cash; name: "Cash"; caption: "CASH"; picture: "icons/cash"; tint: "#178a3c" }
            Option { id: vip; name: "VIP"; caption: "VIP"; tint: "#a82a86" }
            Option {
                id: tickets
                name: "GoldenTickets"
                caption: "GOLDEN TICKETS"
                picture: "icons/golden_ticket"
                tint: "#b8641a"
            }
            Option { id: coins; name: "Coins"; caption: "COINS"; picture: "icons/coin"; tint: "#1f66c4" }
        }
        // These two lie under the panel: a tap beside it closes the prompt, and one on it does not.
        Item {
            parent: popup.panel
            z: -1
            anchors.fill: parent

            Pressable { id: outside; caption: "Dismiss"; anchors { fill: parent; margins: -3000 } }
            Pressable { blocker: true; anchors.fill: parent }
        }
    }
}
