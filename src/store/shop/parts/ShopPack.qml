import QtQuick
import Brivana

// Coins or golden tickets. `rank` is 0 for the smallest pack and 4 for the largest.
IAPItem {
    id: root

    property int rank
    property string goods: "coins"
    property string unit: "COINS"
    readonly property bool hasBonus: chipsText !== totalText

    ShopShowcase {
        picture: "shop/" + root.goods + "_" + root.rank
        tint: ["#2f49b8", "#4a36c0", "#6d28c4", "#a021ad", "#d02470"][root.rank]
        sparkling: root.rank >= 3
        pictureCentre: height * 0.28
        anchors.fill: parent
    }
    Picture { source: root.tagImage; width: 330; height: 110; y: -46; anchors.horizontalCenter: parent.horizontalCenter }
    Column {
        spacing: 4
        anchors { left: parent.left; right: parent.right; bottom: price.top; margins: 20 }

        Tag {
            text: root.mulText + " MORE"
            size: 40
            tint: Style.orange
            visible: root.hasBonus
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Caption {
            text: root.chipsText
            size: 40
            visible: root.hasBonus
            anchors.horizontalCenter: parent.horizontalCenter

            Rectangle { width: parent.width + 12; height: 5; rotation: -4; color: "#ff6b6b"; anchors.centerIn: parent }
        }
        Title { text: root.totalText; size: root.totalText.length > 4 ? 72 : 100; material: "gold"; width: parent.width }
        Title { text: root.unit; size: 40; width: parent.width }
    }
    ShopPrice {
        id: price
        text: root.priceText || "BUY"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28 }

        Glint { visible: root.rank === 4; anchors.fill: parent }
    }
}
