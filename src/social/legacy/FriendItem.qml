import QtQuick
import Brivana

Card {
    id: root
    property alias avatarImage: avatar
    property alias nameText: name
    property alias chipsText: chips

    width: parent ? parent.width : 1200
    height: 170

    Picture { id: avatar; source: "topbar/avatar"; size: 130; radius: 65; x: 24; anchors.verticalCenter: parent.verticalCenter }
    Title { id: name; x: 180; width: parent.width - 620; height: parent.height; size: 56; horizontalAlignment: 1 }
    Row {
        spacing: 14
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
        Picture { source: "icons/coin"; size: 90 }
        Title { id: chips; size: 64; material: "gold"; height: 90 }
    }
}
