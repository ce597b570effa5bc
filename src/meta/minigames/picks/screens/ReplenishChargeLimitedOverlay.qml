import QtQuick
import Brivana

PickGameStage {
    property alias board: board

    title: "LUCKY TILES"
    ChargeLimitedController { id: board; anchors.centerIn: parent; cell: Component { TypeDItem {} } }
}
