import QtQuick
import Brivana

// Between the top bar's header and footer. The drawer pushes the grid aside.
Overlay {
    id: root
    property alias m_content: grid
    property alias m_scrollRect: shelf
    property alias m_addPanel: prompt
    property alias m_themeTitle: prompt.machineName
    property alias addButton: prompt.confirm
    property alias keepButton: prompt.cancel
    property alias closeButton: close
    property alias m_panel: panel
    property alias m_openPosition: opened
    property alias m_closePosition: closed
    property alias m_drawer: drawer
    property bool makesRoom: false
    // The add panel covers the top bar too.
    readonly property int promptOrder: Layers.overHeader

    sortingOrder: Layers.lobby

    Item {
        id: area
        anchors {
            fill: parent
            topMargin: Style.headerHeight
            bottomMargin: Style.footerHeight
            // The tiles stand where the main lobby has its tabs.
            leftMargin: root.makesRoom ? Style.tabsWidth + Style.featuredWidth : 0
        }
        // The drawer hides past the left edge.
        clip: true
        Behavior on anchors.leftMargin { NumberAnimation { duration: 500; easing.type: Easing.InOutCubic } }

        // The grid runs on to the screen's edge, below the close button.
        readonly property real closeRoom: close.anchors.topMargin - Style.headerHeight + close.height - 30

        // Clear of the drawer's handle, whether the drawer is in or out.
        readonly property real handleRoom: 110

        Item { id: closed; anchors { fill: parent; leftMargin: area.handleRoom; topMargin: area.closeRoom } }
        Item { id: opened; anchors { fill: parent; leftMargin: drawer.width + area.handleRoom; topMargin: area.closeRoom } }
        Item {
            id: panel
            x: closed.x
            y: closed.y
            width: closed.width
            height: closed.height
            clip: true

            CardShelf {
                id: shelf

                Grid { id: grid; rows: 2; flow: Grid.TopToBottom; spacing: Style.gap }
            }
        }
        ThemeDrawerOverlay { id: drawer }
    }
    CloseButton {
        id: close
        z: 5
        anchors { right: parent.right; top: parent.top; topMargin: Style.headerHeight + 14; rightMargin: 30 }
    }
    FavoritePrompt {
        id: prompt
        title: "FAVORITES"
        picture: "icons/star"
        message: "Add this machine to your favorites?"
        confirmText: "ADD"
    }
}
