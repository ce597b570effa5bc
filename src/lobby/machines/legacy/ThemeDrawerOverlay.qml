import QtQuick
import QtQuick.Layouts
import Brivana

// Slides out from the left edge of its parent.
Item {
    id: root
    property alias m_panel: panel
    property alias m_openPosition: opened
    property alias m_closePosition: closed
    property alias drawerArrow: arrow
    property alias handle: handle
    property alias sweepstakesButton: prizes
    property alias tournamentButton: tournaments

    width: 420
    height: 640
    anchors.verticalCenter: parent.verticalCenter

    Item { id: opened; anchors.fill: parent }
    Item { id: closed; x: -width; width: root.width; height: root.height }
    Panel {
        id: panel
        x: closed.x
        width: root.width
        height: root.height
        shadow: 0

        ColumnLayout {
            spacing: Style.gap
            anchors { fill: parent; margins: 46 }

            LobbyTab { id: prizes; caption: "PRIZES"; picture: "icons/entries" }
            LobbyTab { id: tournaments; caption: "TOURNAMENTS"; picture: "icons/trophy" }
        }
        RoundButton {
            id: handle
            caption: "Drawer"
            anchors { left: parent.right; leftMargin: 8; verticalCenter: parent.verticalCenter }

            Title { id: arrow; text: ">"; size: 76; anchors.centerIn: parent }
        }
    }
}
