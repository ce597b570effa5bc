import QtQuick
import Brivana

Overlay {
    property alias m_mainPanel: content
    property alias bingoListParent: shelf.row
    property alias bingoListScroll: shelf
    property alias bingoLoadingIndicator: loading
    property alias emptyNotice: empty

    sortingOrder: Layers.subLobby

    Item {
        id: content
        property real shift: 0

        anchors {
            fill: parent
            leftMargin: Style.tabsWidth + shift
            topMargin: Style.headerHeight
            bottomMargin: Style.footerHeight
        }

        CardShelf { id: shelf }
        EmptyState {
            id: empty
            visible: false
            picture: "lobby/bingo_ball"
            text: "No bingo is on right now. Check back in a moment!"
            anchors.centerIn: parent
        }
        Spinner { id: loading; visible: false; anchors.centerIn: parent }
    }
}
