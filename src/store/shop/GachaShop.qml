import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    id: root

    readonly property list<Item> buyButtons: [bronze, silver, gold]
    readonly property string cur3Icon: "icons/coin"
    readonly property string cur4Icon: "icons/diamond"

    component Briefcase: Touchable {
        id: card

        property string metal
        property string pitch
        property color tint
        property string briefcasePriceText: "SOLD OUT"
        property var briefcaseCurrencyIcon: ""

        caption: metal.toUpperCase() + " BRIEFCASE"
        width: Math.min(700, (root.width - 2 * Style.gap) / 3)
        height: root.height
        pressedScale: 0.97

        ShopShowcase {
            picture: "icons/briefcase_" + card.metal
            pictureSize: 520
            tint: card.tint
            rim: Style[card.metal]
            sparkling: card.metal === "gold"
            anchors.fill: parent
        }
        ColumnLayout {
            spacing: 20
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 44 }

            Heading { text: card.caption; size: 70; material: card.metal }
            Row {
                spacing: 24
                Layout.alignment: Qt.AlignHCenter

                Picture { source: "icons/furniture"; size: 110 }
                Picture { source: "icons/collectible"; size: 110 }
                Picture { source: "icons/coin"; size: 110 }
            }
            Body { text: card.pitch; size: 42 }
            ShopPrice {
                text: card.briefcasePriceText
                picture: card.briefcaseCurrencyIcon
                implicitHeight: 132
                Layout.fillWidth: true
            }
        }
    }

    Row {
        spacing: Style.gap
        anchors.centerIn: parent

        Briefcase { id: bronze; metal: "bronze"; tint: "#7a3524"; pitch: "Start your collection" }
        Briefcase { id: silver; metal: "silver"; tint: "#35509c"; pitch: "Packed with surprises" }
        Briefcase { id: gold; metal: "gold"; tint: "#b0206e"; pitch: "Our richest haul" }
    }
}
