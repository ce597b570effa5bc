import QtQuick
import Brivana

// The paper square behind a number.
Item {
    id: root
    property color tone
    property color foot

    Rectangle { anchors.fill: parent; anchors.topMargin: 6; radius: 22; color: Qt.darker(root.foot, 1.5) }
    Rectangle {
        anchors { fill: parent; bottomMargin: 6 }
        radius: 22
        gradient: Gradient {
            GradientStop { position: 0.3; color: root.tone }
            GradientStop { position: 1; color: root.foot }
        }
    }
}
