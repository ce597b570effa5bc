import QtQuick
import Brivana

FooterButton {
    id: root
    readonly property Item vipImage: icon
    readonly property Item vipLock: lock
    // By metal, from base to gold.
    readonly property var vipTypeSprite: ["icons/vip_base", "icons/vip_bronze", "icons/vip_silver", "icons/vip_gold"]

    text: "VIP"
    picture: vipTypeSprite[0]

    Picture { id: lock; source: "icons/lock"; size: 50; x: root.icon.x + root.icon.width - 40; y: root.icon.y + 44 }
}
