import QtQuick
import QtQuick.Layouts
import Brivana

// A named switch. The whole row can be tapped.
Checkable {
    id: root
    property alias picture: picture.source

    implicitHeight: 128
    checked: true
    opacity: interactable ? 1 : 0.5
    Layout.fillWidth: true

    Card { anchors.fill: parent }
    Picture { id: picture; x: 24; size: 92; anchors.verticalCenter: parent.verticalCenter }
    Title {
        text: root.caption
        size: 50
        horizontalAlignment: Text.AlignLeft
        anchors { fill: parent; leftMargin: 140; rightMargin: 240 }
    }
    Switch { enabled: false; checked: root.checked; anchors { right: parent.right; margins: 26; verticalCenter: parent.verticalCenter } }
}
