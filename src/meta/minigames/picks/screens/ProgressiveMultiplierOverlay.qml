import QtQuick
import Brivana

PickGameStage {
    property alias board: board

    title: "TREASURE TOWER"
    ProgressiveMultiplierController { id: board; anchors.centerIn: parent }
}
