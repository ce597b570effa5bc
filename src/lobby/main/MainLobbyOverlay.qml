import QtQuick
import Brivana

Overlay {
    id: root
    property alias tabbedInnerRect: content
    property alias lobbyLoadingIndicator: loading
    property alias hotTabGroup: hot
    property alias hotListParent: hot.row
    property alias themeTabGroup: slots
    property alias themeGrid: grid
    property alias instantWinGroup: strip
    readonly property list<Item> instantWinItems: [standard, highLimit, highRoller]

    property alias menuTitle: tabs.menuTitle
    property alias whatsHotButton: tabs.hot
    property alias slotsButton: tabs.slots
    property alias sweepstakesButton: tabs.prizes
    property alias tournamentButton: tabs.tournaments
    property alias bingoButton: tabs.bingo

    sortingOrder: Layers.lobby

    Item {
        id: content
        property real shift: 0
        readonly property real featuredShift: Style.featuredWidth

        anchors {
            fill: parent
            leftMargin: Style.tabsWidth + shift
            topMargin: Style.headerHeight
            bottomMargin: Style.footerHeight
        }

        CardShelf { id: hot; visible: false }
        CardShelf {
            id: slots
            visible: false

            Column {
                id: strip
                spacing: (Style.cardHeight - 3 * standard.height) / 2
                anchors.verticalCenter: parent.verticalCenter

                InstantWinItem { id: standard; compact: true }
                InstantWinItem { id: highLimit; compact: true }
                InstantWinItem { id: highRoller; compact: true }
            }
            Grid { id: grid; rows: 2; flow: Grid.TopToBottom; spacing: Style.gap }
        }
        Well {
            id: loading
            visible: false
            width: 220
            height: width
            radius: 56
            anchors.centerIn: parent

            Spinner { anchors.centerIn: parent }
        }
    }
    LobbyTabs {
        id: tabs
        aspect: root.width / root.height
        anchors { top: content.top; bottom: parent.bottom }
    }
}
