import QtQuick
import Brivana

Overlay {
    property alias m_mainPanel: panel
    readonly property Item m_tournamentListParent: shelf.row
    property alias m_tournamentLoadingIndicator: spinner
    property alias m_tournamentEmpty: empty

    sortingOrder: Layers.subLobby

    Item {
        id: panel
        property real shift: 0

        anchors {
            fill: parent
            leftMargin: Style.tabsWidth + shift
            topMargin: Style.headerHeight
            bottomMargin: Style.footerHeight
        }

        CardShelf { id: shelf }
        Spinner { id: spinner; visible: false; anchors.centerIn: parent }
        EmptyState {
            id: empty
            visible: false
            anchors.centerIn: parent
            picture: "icons/trophy"
            text: "No tournaments right now. Check back soon!"
        }
    }
}
