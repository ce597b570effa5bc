import QtQuick
import Brivana

Card {
    property alias icon: icon
    property alias dateText: date
    property alias prize: prize

    width: 1200
    height: 150

    Picture { id: icon; x: 24; y: 12; width: 170; height: 126 }
    Body { id: date; x: 220; width: 340; height: parent.height; size: 40 }
    PrizingDisplay { id: prize; anchors { fill: parent; margins: 14; leftMargin: 590 } }
}
