import QtQuick
import Brivana

PickGameStage {
    property alias board: board

    title: "LUCKY DOORS"
    ProgressiveFixedController { id: board; anchors.centerIn: parent }
}
