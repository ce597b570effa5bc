import QtQuick
import Brivana

// A stretch of time, and its price.
IAPItem {
    id: root

    implicitWidth: 520
    implicitHeight: 115

    Well { radius: height * 0.32; anchors.fill: parent }
    Title {
        text: root.timeText
        size: root.height * 0.46
        anchors { left: parent.left; right: price.left; margins: 16; verticalCenter: parent.verticalCenter }
    }
    ShopPrice { id: price; text: root.priceText || "BUY"; x: width; width: root.width / 2; height: root.height }
}
