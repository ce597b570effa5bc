import QtQuick
import Brivana

// The prize table and the leaderboard, which take turns.
Item {
    id: root
    readonly property Item payoutsGroup: prizes
    readonly property Item payouts: table
    readonly property Item moneyball: moneyball
    readonly property Item rankingsGroup: leaders
    readonly property Item rankingParent: rows
    readonly property Item disclaimer: disclaimer
    property bool prizesUnknown: false

    Well { x: 22; y: 130; width: parent.width - 44; height: 600 }
    Item {
        id: prizes
        anchors.fill: parent

        Title { text: "PRIZES"; y: 36; width: parent.width; size: 64; material: "gold" }
        Column {
            x: 40
            y: 150
            spacing: 10

            Title { id: moneyball; width: table.width; height: 100; material: "green" }
            PayoutPrizingDisplay { id: table; width: 540; rowHeight: 104 }
        }
        // A table that cannot be read shows no rows. Made only then, since every lobby card has a back.
        Loader {
            active: root.prizesUnknown
            y: 130 + (600 - height) / 2
            anchors.horizontalCenter: parent.horizontalCenter

            sourceComponent: Column {
                spacing: 12
                Picture { source: "icons/trophy"; size: 150; opacity: 0.55; anchors.horizontalCenter: parent.horizontalCenter }
                Body { text: "Prizes will be announced soon."; width: 480; size: 40; color: Style.lilac }
            }
        }
    }
    Item {
        id: leaders
        opacity: 0
        anchors.fill: parent

        Title { text: "LEADERS"; y: 36; width: parent.width; size: 64; material: "gold" }
        Scroller {
            x: 40
            y: 146
            width: 540
            height: 568
            interactive: leaders.opacity > 0

            Column { id: rows; width: 540; spacing: 10 }
        }
    }
    Body { id: disclaimer; x: 40; y: 744; width: parent.width - 80; height: 160; size: 32 }
}
