import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    property alias m_gamesPlayed: played
    property alias m_amountWon: won
    property alias m_amountBet: bet
    property alias m_amountReturnRate: rate
    property alias resetButton: reset

    component Figure: Well {
        property alias name: name.text
        property alias text: value.text
        implicitHeight: 110
        Layout.fillWidth: true

        Caption { id: name; size: 46; x: 36; anchors.verticalCenter: parent.verticalCenter }
        Title { id: value; material: "gold"; anchors { right: parent.right; margins: 36; verticalCenter: parent.verticalCenter } }
    }

    title: "WIN RATE"
    closable: true
    spacing: 24

    Figure { id: played; name: "Games played" }
    Figure { id: won; name: "Amount won" }
    Figure { id: bet; name: "Amount bet" }
    Figure { id: rate; name: "Return rate" }
    PushButton { id: reset; text: "RESET"; tint: Style.blue }
}
