import QtQuick
import Brivana

Item {
    readonly property Item m_scatterHolder: scatter
    readonly property Item m_bonusHolder: bonus
    readonly property Item m_puroHolder: nearWin

    width: SlotsGrid.reelWidth
    height: SlotsGrid.height

    Item { id: scatter; anchors.fill: parent }
    Item { id: bonus; anchors.fill: parent }
    Item { id: nearWin; anchors.fill: parent }
}
