import QtQuick
import Brivana

PickGameStage {
    property alias board: board

    title: "SNAKE PIT"
    LifeLimitedController { id: board; anchors.centerIn: parent }
}
