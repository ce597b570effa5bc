import QtQuick
import Brivana

Item {
    property alias m_furnitureImage: tile
    property alias m_amountText: amount
    property alias infoButton: info

    visible: false
    width: 250
    height: 196

    Touchable {
        id: tile
        property alias source: icon.source
        anchors.fill: parent

        Card { tint: "#d9c8f5"; rim: "white"; anchors.fill: parent }
        Picture { id: icon; anchors { fill: parent; margins: 16 } }
        Badge { id: amount; tint: Style.pink; anchors { right: parent.right; bottom: parent.bottom } }
    }
    RoundButton { id: info; caption: "About this piece"; text: "i"; x: -6; y: -6; width: 66; height: 66 }
}
