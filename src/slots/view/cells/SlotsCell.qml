import QtQuick
import Brivana

Item {
    id: root
    // Where it rests: 0 is the top row of the window.
    property int row
    property bool winning: false
    // An expanding wild hangs down over the next two cells.
    readonly property bool tall: symbol.implicitHeight > 2 * symbol.implicitWidth

    readonly property Item spriteObject: still
    readonly property Item spriteRenderer: symbol
    readonly property Item instantWinAmountText: prize
    readonly property int m_winningOrder: Layers.winningCell

    width: SlotsGrid.cellWidth
    height: SlotsGrid.rowHeight
    z: tall ? 1 : 0

    CellLayer {
        id: still
        cell: root
        cropped: root.tall && root.winning

        Picture {
            id: symbol
            property real beat: 1
            width: root.width
            height: root.height * (root.tall ? 3 : 1)
            blur: root.parent.blur
            scale: root.tall ? 1 : 0.97 * (root.winning ? beat : 1)

            Pulse on beat { running: root.winning; to: 1.16; duration: 500 }
            Title {
                id: prize
                anchors.centerIn: parent
                width: parent.width * 0.74; height: parent.height * 0.3
                opacity: symbol.blur > 0 ? 0 : 1
                size: 60
                material: "gold"
            }
        }
    }
}
