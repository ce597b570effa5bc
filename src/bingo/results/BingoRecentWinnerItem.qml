import QtQuick
import Brivana

Card {
    property alias icon: icon
    property alias prize: prize
    property alias dateText: date
    property alias avatarImage: avatar
    property alias nameText: name

    width: 1200
    height: 150

    Picture { id: icon; x: 24; y: 12; width: 170; height: 126 }
    Picture { id: avatar; x: 210; y: 25; size: 100; source: "icons/crown" }
    Title { id: name; x: 330; y: 16; width: 400; height: 66; size: 50; horizontalAlignment: Text.AlignLeft }
    Caption { id: date; x: 330; y: 84; width: 400; height: 48; horizontalAlignment: Text.AlignLeft }
    PrizingDisplay { id: prize; anchors { fill: parent; margins: 14; leftMargin: 750 } }
}
