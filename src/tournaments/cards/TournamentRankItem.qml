import QtQuick
import Brivana

Well {
    property bool isPlayer: false
    property alias playerAvatar: avatar
    property alias playerRank: rank
    property alias playerName: name
    property alias playerPrize: prize

    width: parent?.width ?? 540
    height: 84
    radius: 24
    rim: isPlayer ? Style.gold : "#7a4fdc"

    Title { id: rank; x: 8; width: 80; height: parent.height; size: 36; material: "gold" }
    RivalAvatar { id: avatar; x: 92; size: 68; anchors.verticalCenter: parent.verticalCenter }
    Caption {
        id: name
        color: "white"
        size: 32
        horizontalAlignment: Qt.AlignLeft
        anchors { fill: parent; leftMargin: 170; rightMargin: prize.width + 18 }
    }
    PrizingDisplay {
        id: prize
        x: parent.width - width - 12; width: 180; height: parent.height
        size: 52
        fontSize: 34
        look: "inline"
        horizontalAlignment: Qt.AlignRight
    }
}
