import QtQuick
import Brivana

Overlay {
    property alias coinContainerObject: coins
    readonly property Item m_coinsText: coins.label

    sortingOrder: Layers.header

    Counter { id: coins; x: 200; y: 33; picture: "icons/coin" }
}
