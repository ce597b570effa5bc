import QtQuick
import Brivana

// What one metal gives. `terms` is the VIP tab.
Row {
    id: root

    required property Item terms
    property int metal
    property real cellWidth: 290

    component Benefit: Column {
        property alias picture: picture.source
        property alias text: label.text

        width: root.cellWidth

        Picture { id: picture; size: 160; anchors.horizontalCenter: parent.horizontalCenter }
        Title { id: label; size: 44; wrap: true; width: parent.width; height: 112 }
    }

    Benefit { picture: "shop/no_ads"; text: "NO\nADS" }
    Benefit { visible: root.metal === 0; picture: "icons/ring_base"; text: "VIP\nFRAME" }
    Benefit {
        visible: root.metal > 0 && root.terms.showsBonuses
        picture: "icons/money_bag"
        text: (root.metal + 1) + "X\nBONUSES"
    }
    Benefit {
        visible: root.metal > 0
        picture: "icons/briefcase_" + root.terms.metals[Math.max(1, root.metal)]
        text: "FREE\nBRIEFCASES"
    }
    Benefit { visible: root.metal > 0; picture: "icons/booster_xp"; text: "2X\nBOOSTERS" }
    Benefit {
        visible: root.metal > 0
        width: root.cellWidth * 1.25
        picture: root.metal > 1 ? "icons/booster_autodaub" : "lobby/bingo_ball"
        text: (root.metal + 1) + " BINGO CARDS" + (root.metal > 1 ? " +\n" + root.terms.daubBenefit : "")
    }
}
