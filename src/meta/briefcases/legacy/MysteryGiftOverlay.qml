import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_levelText: level
    property alias m_amountText: coins
    property alias m_diamondText: diamonds
    property alias okayButton: okay

    title: "MYSTERY GIFT"
    festive: true

    Spotlight {
        picture: "levels/star"
        size: 340
        Title { id: level; size: 120; width: 190; anchors { centerIn: parent; verticalCenterOffset: 12 } }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        GachaRewardCard { id: coins; size: 340; picture: "icons/coin" }
        GachaRewardCard { id: diamonds; size: 340; picture: "icons/diamond" }
    }
    PushButton { id: okay; text: "AWESOME!" }
}
