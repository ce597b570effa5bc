import QtQuick
import QtQuick.Layouts
import Brivana

Overlay {
    id: root
    property bool overGame: false
    property real shift: 0
    property string tab: "Sweepstakes"
    property alias m_headerText: heading
    property alias m_headerBackButton: back
    property alias closeButton: close
    property alias sweepstakesButton: sweepstakesTab
    property alias historyButton: historyTab
    property alias winnersButton: winnersTab
    property alias m_sweepstakesLoadingIndicator: loading
    property alias m_sweepstakesListParent: shelf.row
    property alias m_historyListParent: history
    property alias m_winnersListParent: winners

    component Tab: TabButton {
        required property string name
        group: tabs
        implicitHeight: 96
        Layout.fillWidth: true
        Layout.maximumWidth: 380
    }
    component Nothing: EmptyState {
        required property Item list
        visible: list.visible && list.children.length === 0 && !loading.visible
        anchors.centerIn: parent
    }

    sortingOrder: overGame ? Layers.overHeader : Layers.subLobby
    onTabChanged: [sweepstakesTab, historyTab, winnersTab].find(button => button.name === tab).checked = true

    ToggleGroup { id: tabs }
    // The top bar stays within reach, for its back button. Over a game it is still a lobby of its own, which the back
    // key leaves as that button does.
    Scrim { visible: root.overGame; holdsBackKey: false; anchors.topMargin: Style.headerHeight }
    Panel { visible: root.overGame; tint: Style.plum; anchors { fill: content; margins: -24 } }
    Item {
        id: content
        anchors {
            fill: parent
            leftMargin: root.overGame ? root.width * 0.06 : Style.tabsWidth + root.shift
            rightMargin: root.overGame ? root.width * 0.06 : 0
            topMargin: Style.headerHeight + (root.overGame ? 64 : 0)
            bottomMargin: root.overGame ? 60 : Style.footerHeight
        }

        RowLayout {
            id: header
            x: 24; y: 22
            width: parent.width - x - (root.overGame ? 90 : 36)
            spacing: 18

            RoundButton { id: back; caption: "Back to prizes"; text: "<"; implicitWidth: 96 }
            Heading { id: heading; size: 76; horizontalAlignment: Qt.AlignLeft; Layout.preferredWidth: 480 }
            Tab { id: sweepstakesTab; name: "Sweepstakes"; text: "GIVEAWAYS"; picture: "icons/cash"; checked: true }
            Tab { id: historyTab; name: "SweepstakesHistory"; text: "HISTORY"; picture: "icons/clock" }
            Tab { id: winnersTab; name: "SweepstakesWinners"; text: "WINNERS"; picture: "icons/trophy" }
        }
        Item {
            anchors { fill: parent; topMargin: header.y + header.height }

            CardShelf { id: shelf; visible: root.tab === sweepstakesTab.name }
            Scroller {
                id: historyPage
                visible: root.tab === historyTab.name
                anchors { fill: parent; margins: 24; bottomMargin: 8 }

                Column { id: history; width: historyPage.width - 22; spacing: 20 }
            }
            Scroller {
                id: winnersPage
                visible: root.tab === winnersTab.name
                anchors { fill: parent; margins: 24; bottomMargin: 8 }

                Grid {
                    id: winners
                    readonly property real cellWidth: (winnersPage.width + 2) / columns - spacing
                    columns: Math.max(1, Math.floor(winnersPage.width / 590))
                    spacing: 24
                }
            }
            Nothing { list: shelf.row; picture: "icons/entries"; text: "No giveaways to show. Please check back soon!" }
            Nothing {
                list: history
                picture: "icons/clock"
                text: "Play a tournament or a round of bingo, and your results appear here."
            }
            Nothing {
                list: winners
                picture: "icons/trophy"
                text: "No winners to show yet. The next one could be you!"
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
        CloseButton {
            id: close
            visible: root.overGame
            anchors { right: parent.right; top: parent.top; margins: -60 }
        }
    }
}
