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
    // How far the row may scroll before its left edge fades.
    property real m_alphaValue: -60
    property real m_phoneAlphaValue: -40
    property bool empty: false

    sortingOrder: Layers.overHeader

    Scrim { strength: 0.6 }
    Item {
        id: opened
        width: Math.min(root.width - 160, 2160)
        height: Math.min(root.height - Style.headerHeight - 90, 1130)
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
    }
    Item { id: closed; width: opened.width; height: opened.height; x: opened.x; y: root.height + 60 }

    Panel {
        id: board
        x: closed.x
        y: closed.y
        width: closed.width
        height: closed.height

        Scroller {
            id: scroller
            horizontal: true
            anchors { fill: parent; margins: 46; topMargin: 110 }

            Grid {
                id: holder
                rows: 2
                flow: Grid.TopToBottom
                spacing: Style.gap
                x: 18
                y: (scroller.height - height) / 2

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
            anchors { left: scroller.left; leftMargin: 720; verticalCenter: scroller.verticalCenter }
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
