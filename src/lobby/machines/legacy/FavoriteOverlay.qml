import QtQuick
import Brivana

Overlay {
    id: root
    property alias m_contentHolder: holder
    property alias m_removePanel: remove
    property alias m_addPanel: hint
    property alias m_themeTitle: remove.machineName
    property alias m_panel: board
    property alias m_openPosition: opened
    property alias m_closePosition: closed
    property alias m_messageHolder: scroller
    property alias m_alphaLeft: fade
    property alias removeButton: remove.confirm
    property alias keepButton: remove.cancel
    property alias addTile: add
    property alias addOkButton: hint.confirm
    property alias closeButton: close
    property Item dismissButton: close
    // How far the row may scroll before its left edge fades.
    property real m_alphaValue: -60
    property real m_phoneAlphaValue: -40
    property bool empty: false

    sortingOrder: Layers.overHeader

    Scrim { strength: 0.6 }
    Item {
        id: opened
        width: Math.min(root.width - 160, 2160)
        // Leaves the title's ribbon, which stands above the panel, clear of the top bar.
        height: Math.min(root.height - Style.headerHeight - 120, 1130)
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
    }
    Item { id: closed; width: opened.width; height: opened.height; x: opened.x; y: root.height + 60 }

    Panel {
        id: board
        x: closed.x
        y: closed.y
        width: closed.width
        height: closed.height

        Item { id: window; anchors { fill: parent; margins: 46; topMargin: 110 } }
        Scroller {
            id: scroller
            // The window holds whole columns only, a little smaller where a part of one more would show.
            readonly property real room: window.width - 2 * holder.x
            readonly property real column: add.width + holder.spacing
            readonly property int columns: Math.max(1, Math.round((room + holder.spacing) / column))
            readonly property real fit: Math.min(
                1, room / (columns * column - holder.spacing), window.height / (2 * add.height + holder.spacing))

            width: (columns * column - holder.spacing) * fit + 2 * holder.x
            horizontal: true
            // The holder's width, set by the overlay, counts a gap after every column.
            contentWidth: (holder.width - holder.spacing) * fit + 2 * holder.x
            anchors { horizontalCenter: window.horizontalCenter; top: window.top; bottom: window.bottom }

            Grid {
                id: holder
                rows: 2
                flow: Grid.TopToBottom
                spacing: Style.gap
                x: 18
                y: (scroller.height - height * scroller.fit) / 2
                scale: scroller.fit
                transformOrigin: Item.TopLeft

                Touchable {
                    id: add
                    caption: "Add a favorite"
                    width: 614
                    height: 452

                    Well {
                        anchors.fill: parent
                        radius: 46

                        Column {
                            spacing: 14
                            anchors.centerIn: parent

                            Picture { source: "icons/star"; size: 170; anchors.horizontalCenter: parent.horizontalCenter }
                            Title { text: "ADD A FAVORITE"; size: 54; anchors.horizontalCenter: parent.horizontalCenter }
                        }
                    }
                }
            }
        }
        EmptyState {
            visible: root.empty
            width: Math.min(scroller.width - 760, 1100)
            picture: "icons/slots"
            text: "No favorites yet. Hold any machine on the slots screen for two seconds to add it here."
            anchors { left: scroller.left; leftMargin: holder.x + scroller.column * scroller.fit + 70; verticalCenter: scroller.verticalCenter }
        }
        Rectangle {
            id: fade
            visible: false
            width: 120
            anchors { left: scroller.left; top: scroller.top; bottom: scroller.bottom }
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#ff2c0f5e" }
                GradientStop { position: 1; color: "#002c0f5e" }
            }
        }
        Ribbon {
            text: "FAVORITES"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        }
        CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: -36 } }
    }

    FavoritePrompt {
        id: remove
        title: "FAVORITES"
        picture: "icons/star"
        message: "Take this machine off your favorites?"
        confirmText: "REMOVE"
        confirmTint: Style.red
    }
    FavoritePrompt {
        id: hint
        title: "FAVORITES"
        picture: "icons/slots"
        headline: "ADD A FAVORITE"
        cancelShown: false
        message: "Hold any machine on the slots screen for two seconds, then tap ADD."
        confirmText: "GOT IT"
    }
}
