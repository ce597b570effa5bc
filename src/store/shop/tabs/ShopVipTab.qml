import QtQuick
import Brivana

Item {
    id: root

    property int metal: 0
    property string baseName
    property string daubBenefit
    property bool showsBonuses: true
    // All four offers are on show.
    property bool compact: true

    // By metal.
    readonly property var metals: ["base", "bronze", "silver", "gold"]
    readonly property var names: [baseName, "BRONZE", "SILVER", "GOLD"]
    readonly property var materials: ["plain", "bronze", "silver", "gold"]
    readonly property var tints: ["#4d22a0", "#7a3524", "#35509c", "#a81f6a"]
    readonly property var rims: ["#b45cff", Style.bronze, Style.silver, Style.gold]
    readonly property list<Item> tiers: [base, bronze, silver, gold]

    readonly property alias offers: offers
    readonly property alias membership: membership
    readonly property list<Item> basePasses: [base.week, base.month]
    readonly property list<Item> metalPasses: [
        bronze.week, bronze.month, silver.week, silver.month, gold.week, gold.month
    ]

    Column {
        id: offers
        spacing: 18
        anchors.centerIn: parent

        ShopVipOffer { id: base; terms: root; metal: 0 }
        ShopVipOffer { id: bronze; terms: root; metal: 1 }
        ShopVipOffer { id: silver; terms: root; metal: 2 }
        ShopVipOffer { id: gold; terms: root; metal: 3 }
    }
    ShopVipMembership { id: membership; terms: root; anchors.fill: parent }
}
