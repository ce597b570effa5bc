import QtQuick
import Brivana

// Sweeps across once, as a round is entered.
Item {
    id: root
    readonly property list<Item> icons: [left, right]

    height: 300

    Ribbon {
        id: band
        text: "LET'S PLAY!"
        size: 120
        opacity: 0
        visible: opacity > 0
        anchors.centerIn: parent
        Picture { id: left; size: 300; x: -size / 2; anchors.verticalCenter: parent.verticalCenter }
        Picture { id: right; size: 300; x: parent.width - size / 2; y: left.y }
    }
    Motion {
        initial: "Sweep"
        Clip {
            name: "Sweep"
            PropertyAction { target: band; property: "opacity"; value: 1 }
            NumberAnimation { target: band; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1100 }
            NumberAnimation { target: band; property: "opacity"; to: 0; duration: 250 }
        }
    }
}
