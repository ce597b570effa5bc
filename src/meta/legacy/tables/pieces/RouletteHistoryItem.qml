import QtQuick
import Brivana

Item {
    property alias m_bg: background
    property alias m_valueText: value
    property color gREEN: Qt.rgba(0, 0.7, 0, 1)
    property color rED: Qt.rgba(0.7, 0, 0, 1)

    width: 150
    height: 150

    Slab { id: background; anchors { fill: parent; margins: 8 } radius: 30; rim: Style.gold; rimWidth: 5; gloss: 0.3; lip: 6 }
    Title { id: value; anchors.fill: parent; size: 70 }
}
