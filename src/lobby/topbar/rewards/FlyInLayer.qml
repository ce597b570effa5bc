import QtQuick
import Brivana

// A canvas of its own, because rewards also fly out of popups that cover the header.
Item {
    readonly property Item m_coinPool: coins
    readonly property Item m_diamondPool: diamonds
    readonly property Item m_entryPool: entries
    readonly property Item m_goldenTicketPool: tickets
    readonly property Item m_furnitureAnimation: furniture

    component Pool: Item {
        property Component m_poolPrefab
        anchors.fill: parent
    }

    z: Layers.flyIns
    anchors.fill: parent

    Pool { id: coins; m_poolPrefab: AnimationObject { picture: "icons/coin"; flightSeconds: 1 } }
    Pool { id: diamonds; m_poolPrefab: AnimationObject { picture: "icons/diamond" } }
    Pool { id: entries; m_poolPrefab: AnimationObject { picture: "icons/entries"; flightSeconds: 1 } }
    Pool { id: tickets; m_poolPrefab: AnimationObject { picture: "icons/golden_ticket" } }
    AnimationObject { id: furniture; visible: false; width: 140; height: 140 }
}
