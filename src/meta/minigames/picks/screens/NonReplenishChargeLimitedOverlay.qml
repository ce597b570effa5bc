import QtQuick
import Brivana

PickGameStage {
    property alias board: board

    title: "TREASURE CHESTS"
    ChargeLimitedController { id: board; anchors.centerIn: parent; cell: Component { ChargeLimitedItem {} } }
}
