import QtQuick
import QtQuick.Layouts
import Brivana

Popup {
    id: root
    property alias m_mostChipsToggle: mostCoins
    property alias m_biggestWinningsToggle: biggestWins
    property alias m_scroll: scroller
    property alias m_container: rows
    readonly property Component m_leaderboardItem: Component { LeaderboardItem {} }
    readonly property real m_containerHeightModifier: 166
    property alias m_loading: loading
    property alias m_empty: empty

    component Tab: TabButton {
        group: tabs
        Layout.fillWidth: true
    }

    title: "LEADERBOARDS"
    closable: true
    panelWidth: 1700
    panelHeight: height - 210
    spacing: 24

    RowLayout {
        spacing: 24
        Layout.fillHeight: false

        ToggleGroup { id: tabs }
        Tab { id: mostCoins; text: "MOST COINS"; picture: "icons/coin" }
        Tab { id: biggestWins; text: "BIGGEST WINS"; picture: "leaderboards/board" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Scroller {
            id: scroller
            anchors.fill: parent
            Column { id: rows; width: scroller.width - 24; spacing: 16 }
        }
        EmptyState {
            id: empty
            visible: false
            anchors.centerIn: parent
            picture: "leaderboards/board"
            text: "No scores yet. Play a few spins and check back soon!"
        }
        Spinner { id: loading; visible: false; anchors.centerIn: parent }
    }
}
