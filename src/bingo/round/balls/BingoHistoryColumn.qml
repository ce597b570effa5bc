import QtQuick
import Brivana

// The fifteen numbers of one letter, folded into two lines to stay readable in the side panel.
Item {
    id: root
    property int column
    readonly property var m_cell: Array.from(grid.children).filter(child => child instanceof BingoHistoryCell)

    BingoLetter { id: letter; column: root.column; y: 3; width: 52; height: root.height - 12 }
    Grid {
        id: grid
        anchors { fill: parent; leftMargin: letter.width + 6; bottomMargin: 4 }
        columns: 8
        Repeater {
            model: 15
            BingoHistoryCell { width: grid.width / 8; height: grid.height / 2; tint: letter.tint }
        }
    }
}
