import QtQuick
import Brivana

// A machine, a title and a prize. Its children stand in a column between the last two.
Card {
    default property alias details: middle.data
    property alias themeImage: machine
    property alias titleText: title
    property alias dateText: date
    property alias prizeText: prize
    property alias prizeCurrencyIcon: currency

    width: 1500
    height: 160

    Picture { id: machine; x: 18; y: 14; size: 124; radius: 20; mode: Picture.Cover }
    Title { id: title; x: 190; y: 20; width: 460; height: 66; size: 50; horizontalAlignment: Qt.AlignLeft }
    Caption { id: date; x: 190; y: 86; width: 460; height: 48; horizontalAlignment: Qt.AlignLeft }
    Column { id: middle; x: 680; anchors.verticalCenter: parent.verticalCenter }
    Picture { id: currency; x: 1120; y: 26; size: 100; visible: prize.visible }
    Title { id: prize; x: 1230; y: 26; width: 240; height: 100; material: "gold" }
}
