import QtQuick
import Brivana

PrizeRowCard {
    id: root
    property alias winnerTypeIcon: icon
    property alias avatarImage: face
    property alias avatarRing: ring
    property alias dateText: date
    property alias nameText: name
    property alias prize: prize

    width: parent.cellWidth
    height: 290

    Slab { radius: width / 2; tint: Style.night; lip: 0; anchors.fill: face }
    Picture { id: face; source: "topbar/avatar"; mode: Picture.Cover; size: 132; radius: 66; anchors.centerIn: ring }
    Picture { id: ring; source: "icons/ring_none"; size: 164; x: 14; y: 12 }
    Column {
        x: 192; y: 26
        width: root.width - x - 24

        Title { id: name; size: 54; width: parent.width; height: 64; horizontalAlignment: Qt.AlignLeft }
        Title { text: root.game; size: 32; material: "gold"; width: parent.width; horizontalAlignment: Qt.AlignLeft }
        Caption { id: date; size: 32; color: "white" }
    }
    Picture {
        id: icon
        size: 104
        anchors { horizontalCenter: ring.horizontalCenter; verticalCenter: well.verticalCenter }
    }
    Well {
        id: well
        x: 184; y: 180
        width: root.width - x - 20
        height: 92

        PrizingDisplay { id: prize; look: "inline"; size: 76; fontSize: 52; anchors { fill: parent; margins: 8 } }
    }
}
