import QtQuick
import Brivana

Row {
    id: root

    property string goods: "coins"
    property string unit: "COINS"
    property real room
    readonly property list<Item> packs: [tiny, small, medium, large, huge]

    component Pack: ShopPack {
        goods: root.goods
        unit: root.unit
        width: (root.room - 4 * root.spacing) / 5
        height: root.height
    }

    spacing: 26

    Pack { id: tiny; rank: 0 }
    Pack { id: small; rank: 1 }
    Pack { id: medium; rank: 2 }
    Pack { id: large; rank: 3 }
    Pack { id: huge; rank: 4 }
}
