import QtQuick
import Brivana

PickGameStage {
    property alias board: board

    title: "LUCKY DOORS"
    fieldGrowth: 1.6
    ProgressiveFixedController { id: board; anchors.centerIn: parent }
}
