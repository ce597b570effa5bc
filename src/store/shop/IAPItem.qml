import QtQuick
import Brivana

// What every product has. All of it can be tapped; ShopPack and ShopPass give it a look.
Touchable {
    id: root

    readonly property Item buyButton: root
    property string priceText
    property string chipsText
    property string mulText
    property string totalText
    property string timeText
    property var tagImage: ""

    visible: false
    caption: (totalText || timeText) + " for " + priceText
    pressedScale: 0.97
}
