import QtQuick
import QtQuick.Layouts
import Brivana

// The running membership. `terms` is the VIP tab.
ShopShowcase {
    id: root

    required property Item terms
    readonly property alias duration: duration
    readonly property alias renewal: renewal
    readonly property alias upgradeButton: upgrade
    readonly property list<Item> passes: [week, month]

    tint: terms.tints[terms.metal]
    rim: terms.rims[terms.metal]
    picture: "icons/vip_" + terms.metals[terms.metal]
    pictureSize: 380
    pictureCentre: 220
    sparkling: true

    Title {
        text: "VIP " + root.terms.names[root.terms.metal]
        material: root.terms.materials[root.terms.metal]
        size: 130
        x: 60
        y: 140
        width: root.width / 2 - 300
    }
    Tag { id: duration; size: 70; tint: Style.green; x: root.width * 0.75 + 90 - width / 2; y: 160 }
    Well {
        x: 50
        y: 450
        width: root.width - 100
        height: 330

        ShopVipBenefits { terms: root.terms; metal: root.terms.metal; cellWidth: 330; anchors.centerIn: parent }
    }
    RowLayout {
        id: renewal
        spacing: Style.gap
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }

        Title { text: "RENEW"; size: 64; material: "gold" }
        ShopPass { id: week; implicitWidth: 500; implicitHeight: 130 }
        ShopPass { id: month; implicitWidth: 500; implicitHeight: 130 }
        PushButton { id: upgrade; text: "UPGRADE"; picture: "icons/crown"; tint: Style.orange; implicitHeight: 130 }
    }
}
