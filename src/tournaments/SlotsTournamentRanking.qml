import QtQuick
import Brivana

Card {
    property bool isPlayer: false
    property alias m_avatar: avatar
    property alias m_pointsText: points
    property alias m_rankingText: rank
    property alias m_name: name

    width: 368
    height: 98
    radius: 24
    lip: 4
    tint: isPlayer ? Style.pink : Style.plum
    rim: isPlayer ? Style.gold : "#7a4fdc"

    RivalAvatar { id: avatar; x: 8; y: 10; size: 76 }
    Title { id: name; x: 92; y: 6; width: 184; height: 46; size: 34; horizontalAlignment: Qt.AlignLeft }
    Title { id: rank; x: 278; y: 6; width: 80; height: 46; size: 38 }
    Caption {
        id: points
        x: 92; y: 50; width: 266; height: 38
        size: 30
        color: Style.cream
        horizontalAlignment: Qt.AlignLeft
    }
}
