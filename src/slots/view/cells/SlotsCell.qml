import QtQuick
import Brivana

Item {
    id: root
    // Where it rests: 0 is the top row of the window.
    property int row
    property bool winning: false
    // World units over its place, for a machine that stands its jackpot symbols higher.
    property real lift: 0
    // Such a machine's jackpot art hangs from a point above its middle, so the raised picture is seen where the others are.
    readonly property real hang: lift * SlotsGrid.unit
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
            y: -root.hang
            transform: Translate { y: root.hang }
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
