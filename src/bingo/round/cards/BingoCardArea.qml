import QtQuick
import Brivana

// One or two cards stand side by side. More make a second row: a wide screen scrolls to it, a narrow one shrinks both.
Item {
    id: root
    property int count: 1
    property bool narrow: false
    property real narrowScale: 1
    readonly property list<Item> cards: [first, second, third, fourth]
    readonly property alias scroll: scroll

    readonly property real wantedScale: !narrow || count === 1 ? 1 : count === 2 ? narrowScale : 0.7
    readonly property real cardHeight: count > 2 ? 810 : 930

    Scroller {
        id: scroll
        anchors.fill: parent
        interactive: root.count > 2 && !root.narrow
        boundsBehavior: Flickable.StopAtBounds

        Item {
            width: root.width
            height: Math.max(root.height, grid.height * grid.scale + 40)
            Grid {
                id: grid
                anchors.centerIn: parent
                columns: 2
                spacing: 36
                scale: Math.min(root.wantedScale, (root.width - 30) / Math.max(1, width),
                                scroll.interactive ? 1 : (root.height - 40) / Math.max(1, height))
                BingoCard { id: first; visible: false; height: root.cardHeight }
                BingoCard { id: second; visible: false; height: root.cardHeight }
                BingoCard { id: third; visible: false; height: root.cardHeight }
                BingoCard { id: fourth; visible: false; height: root.cardHeight }
            }
        }
    }
}
