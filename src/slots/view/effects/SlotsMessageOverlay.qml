import QtQuick
import Brivana

Overlay {
    readonly property Item m_holder: strip

    sortingOrder: Layers.game

    Item { id: strip; y: Style.headerHeight + 4; width: parent.width; height: SlotsGrid.stripHeight; scale: 1.1 }
}
