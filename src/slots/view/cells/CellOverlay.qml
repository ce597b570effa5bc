import QtQuick
import Brivana

Item {
    width: SlotsGrid.cellWidth
    height: SlotsGrid.rowHeight
}
