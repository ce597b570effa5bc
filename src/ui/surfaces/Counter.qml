import QtQuick
import Brivana

// An amount in a well, with its picture over the left end.
Item {
    id: root
    property alias picture: picture.source
    property alias text: label.text
    readonly property Item icon: picture
    readonly property Item label: label

    implicitWidth: 380
    implicitHeight: 84

    Well { radius: height / 2; anchors { fill: parent; leftMargin: root.height * 0.3 } }
    Picture { id: picture; size: root.height * 1.22; anchors.verticalCenter: parent.verticalCenter }
    Title {
        id: label
        size: root.height * 0.6
        anchors { fill: parent; leftMargin: picture.width + 8; rightMargin: root.height * 0.35 }
    }
}
