import QtQuick
import Brivana

Card {
    id: root
    property alias m_rankText: rank
    property alias m_avatarImage: avatar
    property alias m_nameText: name
    property alias m_valueText: value
    property alias m_backgroundImage: medal
    readonly property string m_goldSprite: "leaderboards/gold"
    readonly property string m_silverSprite: "leaderboards/silver"
    readonly property string m_bronzeSprite: "leaderboards/bronze"

    width: parent ? parent.width : 1400
    height: 150

    Picture { id: medal; size: 120; x: 14; anchors.verticalCenter: parent.verticalCenter }
    Title { id: rank; x: 14; width: 120; height: parent.height; size: 52; visible: !medal.visible }
    Picture { id: avatar; source: "topbar/avatar"; size: 116; radius: 58; x: 150; anchors.verticalCenter: parent.verticalCenter }
    Title { id: name; x: 290; width: parent.width - 780; height: parent.height; size: 50; horizontalAlignment: 1 }
    Row {
        spacing: 12
        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
        Picture { source: "icons/coin"; size: 80 }
        Title { id: value; size: 56; material: "gold"; height: 80 }
    }
}
