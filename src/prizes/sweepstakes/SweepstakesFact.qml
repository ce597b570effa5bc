import QtQuick
import Brivana

// A named value on the front of a sweepstakes card.
Well {
    id: root
    property alias name: name.text
    property alias text: value.text

    width: 264
    height: 164

    Caption { id: name; size: 30; y: 10; width: parent.width }
    Title { id: value; size: 58; lineSpacing: 0.92; anchors { fill: parent; margins: 12; topMargin: 48 } }
}
