import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    id: root

    readonly property alias packs: row.packs
    readonly property alias swap: swap
    readonly property alias swapButton: swapButton
    readonly property alias diamonds: diamonds
    readonly property alias tickets: tickets

    ShopPackRow {
        id: row
        goods: "tickets"
        unit: "GOLDEN TICKETS"
        room: root.width
        y: 30
        height: footer.y - 56
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Card {
        id: footer
        height: 156
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

        Row {
            x: 40
            spacing: Style.gap
            anchors.verticalCenter: parent.verticalCenter

            Counter { id: tickets; picture: "icons/golden_ticket" }
            Counter { id: diamonds; picture: "icons/diamond" }
        }
        RowLayout {
            id: swap
            spacing: 24
            anchors { right: parent.right; margins: 28; verticalCenter: parent.verticalCenter }

            Picture { source: "icons/golden_ticket"; size: 130 }
            Title { text: "SWAP FOR 1 TICKET"; size: 52 }
            PushButton { id: swapButton; picture: "icons/diamond"; tint: Style.blue; implicitWidth: 360; implicitHeight: 116 }
        }
    }
}
