import QtQuick
import Brivana

// One metal on sale. `terms` is the VIP tab.
Card {
    id: root

    required property Item terms
    property int metal
    readonly property bool compact: terms.compact
    readonly property alias week: week
    readonly property alias month: month

    component Pass: ShopPass {
        // Above the middle of the band.
        property real rise

        x: root.width - width - 28
        y: (root.height - height) / 2 - rise
        width: 440
        height: root.compact ? 85 : 115
    }

    width: terms.width
    height: (terms.height - (compact ? 3 : 2) * 18) / (compact ? 4 : 3)
    tint: terms.tints[metal]
    rim: terms.rims[metal]
    rimWidth: 6
    gloss: 0.18

    Title {
        text: root.terms.names[root.metal]
        material: root.terms.materials[root.metal]
        size: root.compact ? 45 : 60
        width: root.height - 40
        rotation: -90
        anchors { centerIn: parent; horizontalCenterOffset: 56 - root.width / 2 }
    }
    Glow { size: crest.size * 1.3; tint: "#80ffffff"; anchors.centerIn: crest }
    Picture {
        id: crest
        source: "icons/vip_" + root.terms.metals[root.metal]
        size: root.compact ? 220 : 260
        x: 96
        anchors.verticalCenter: parent.verticalCenter
    }
    ShopVipBenefits {
        readonly property real room: week.x - crest.x - crest.width - 30
        readonly property real naturalScale: root.compact ? 0.7 : 1

        terms: root.terms
        metal: root.metal
        x: crest.x + crest.width + 10
        cellWidth: Math.max(290, room / (5.25 * naturalScale))
        scale: Math.min(naturalScale, room / (cellWidth * 5.25))
        transformOrigin: Item.Left
        anchors.verticalCenter: parent.verticalCenter
    }
    Pass { id: week; rise: root.compact ? 55 : 70 }
    Pass { id: month; rise: root.compact ? -45 : -60 }
}
