import QtQuick
import Brivana

SlotsFanfare {
    id: root
    property alias m_coinParticles: coins
    property alias targetText: amount
    property alias m_doubleReward: twice
    property alias m_x2: doubled
    property alias closeButton: collect
    // The spin has paid the win, so collecting only closes it, as the back key may.
    dismissButton: collect

    headline: "BIG WIN!"
    picture: "icons/money_bag"

    Well {
        width: 1300; height: 220; radius: 110; rim: Style.gold; rimWidth: 10; shadow: 30

        Title { id: amount; size: 150; anchors { fill: parent; leftMargin: 70; rightMargin: 70 } }
        Tag { id: doubled; visible: false; text: "x2"; size: 100; rotation: 12; x: parent.width - 130; y: -80 }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Style.gap

        PushButton { id: twice; text: "DOUBLE"; picture: "icons/ad"; tint: Style.orange }
        PushButton { id: collect; text: "COLLECT" }
        CoinFountain { id: coins; parent: root.stage; z: -1; x: parent.width / 2; y: parent.height * 0.75; spread: 130; playOnShow: false }
    }
}
