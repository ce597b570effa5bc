import QtQuick
import Brivana

Card {
    property alias m_info: info

    width: parent ? parent.width : 0
    height: 140

    Body { id: info; size: 48; anchors { fill: parent; margins: 24 } }
}
