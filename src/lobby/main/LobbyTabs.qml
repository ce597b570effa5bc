import QtQuick
import QtQuick.Layouts
import Brivana

Item {
    id: root
    // Of the screen. On a narrow one the column shrinks.
    property real aspect
    readonly property Item menuTitle: menuTitle
    readonly property Item hot: hot
    readonly property Item slots: slots
    readonly property Item prizes: prizes
    readonly property Item tournaments: tournaments
    readonly property Item bingo: bingo

    width: Style.tabsWidth

    ColumnLayout {
        id: sideMenuRect
        y: 44
        width: (root.width - 56) / Math.sqrt(scale)
        height: (root.height - y - 36) / scale
        spacing: 28
        scale: root.aspect <= 1.6 ? Math.max(0.5, root.aspect * 0.9375 - 0.55) : 1
        transformOrigin: Item.Top
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 6 }

        LobbyTab {
            id: hot
            caption: "WHAT'S HOT"
            picture: "icons/fire"

            Tag {
                id: menuTitle
                visible: text !== ""
                size: 32
                tint: Style.orange
                maximumWidth: hot.width
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            }
        }
        LobbyTab { id: slots; caption: "SLOTS"; picture: "icons/slots" }
        LobbyTab { id: prizes; caption: "PRIZES"; picture: "icons/entries" }
        LobbyTab { id: tournaments; caption: "TOURNAMENTS"; picture: "icons/trophy" }
        LobbyTab { id: bingo; caption: "BINGO"; picture: "lobby/bingo_ball" }
    }
}
