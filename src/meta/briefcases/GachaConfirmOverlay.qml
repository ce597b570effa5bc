import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    readonly property var m_gachaConfirmPanel: [bronze, silver, gold]
    readonly property var gachaRemainingCurrency: m_gachaConfirmPanel.map(panel => panel.balance)
    readonly property var m_gachaCoinObjs: [coins]
    readonly property var m_gachaDesignHomeObjs: [furniture]
    property alias buyButton: buy

    component Offer: RowLayout {
        id: offer
        property string metal
        readonly property Item balance: counter

        Spotlight { picture: "icons/briefcase_" + offer.metal; size: 380; Layout.preferredWidth: 480 }
        ColumnLayout {
            spacing: 20
            Heading { text: offer.metal.toUpperCase() + " BRIEFCASE"; material: offer.metal }
            Caption { text: "YOU HAVE"; Layout.fillWidth: true }
            Counter {
                id: counter
                picture: offer.metal === "bronze" ? "icons/coin" : "icons/diamond"
                implicitWidth: 540
                Layout.alignment: Qt.AlignHCenter
            }
        }
    }

    sortingOrder: Layers.overTutorial
    title: "BUY A BRIEFCASE?"
    closable: true
    panelWidth: 1500
    spacing: 26

    Offer { id: bronze; metal: "bronze" }
    Offer { id: silver; metal: "silver" }
    Offer { id: gold; metal: "gold" }
    Body { text: "It holds three surprises from among these:"; size: 44; color: Style.cream }
    Row {
        Layout.alignment: Qt.AlignHCenter
        GachaRewardCard { id: coins; size: 270; picture: "icons/coin"; text: "Coins" }
        GachaRewardCard { size: 270; picture: "icons/diamond"; text: "Diamonds" }
        GachaRewardCard { id: furniture; size: 270; picture: "icons/furniture"; text: "Furniture" }
        GachaRewardCard { size: 270; picture: "icons/collectible"; text: "Collectibles" }
    }
    PushButton { id: buy; text: "BUY"; tint: Style.orange }
}
