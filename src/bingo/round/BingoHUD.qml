import QtQuick
import Brivana

Overlay {
    property alias controller: table
    property alias cardsRect: table.cardArea
    property alias toastPlace: table.toastPlace
    readonly property Item vipButton: table.m_resultsController.vipButton

    sortingOrder: Layers.game

    BingoController { id: table; anchors.fill: parent }
}
