import QtQuick
import Brivana

Overlay {
    id: root
    property alias m_panel: panel
    property alias m_openPosition: shown
    property alias m_closePosition: hidden
    property alias m_avatarImage: avatar
    property alias m_name: line
    property real minTime: 900
    property real maxTime: 1800

    Item { id: shown; x: root.width - panel.width / 2 - 30; y: 400 }
    Item { id: hidden; x: root.width + panel.width / 2 + 60; y: shown.y }

    Panel {
        id: panel
        x: hidden.x - width / 2; y: hidden.y - height / 2
        width: 760; height: 220; radius: 44

        Picture { id: avatar; source: "topbar/avatar"; x: 30; y: 30; size: 160; radius: 80; mode: Picture.Cover }
        Body { id: line; size: 46; anchors { fill: parent; margins: 26; leftMargin: 210 } }
    }
}
