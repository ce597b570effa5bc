import QtQuick
import Brivana

// The field of cells; the screen names the kind of cell.
Grid {
    id: field
    property Component cell
    property int cells: 12
    property var m_PlayingField: Array.from({length: repeater.count}, (_, index) => repeater.itemAt(index))

    columns: 6
    spacing: 20
    Repeater { id: repeater; model: field.cells; delegate: field.cell }
}
