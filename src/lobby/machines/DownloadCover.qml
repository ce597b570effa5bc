import QtQuick
import Brivana

// Lies over a machine's picture while it downloads.
Rectangle {
    id: root
    property bool failed: false
    readonly property Item bar: bar

    visible: false
    color: "#b008021a"

    Picture {
        source: "lobby/download"
        size: 130
        anchors { horizontalCenter: bar.horizontalCenter; bottom: bar.top; margins: 20 }
    }
    ProgressBar {
        id: bar
        visible: !root.failed
        width: root.width - 80
        height: 64
        text: "0%"
        anchors { centerIn: parent; verticalCenterOffset: 40 }
    }
    Title { visible: root.failed; text: "TAP TO RETRY"; size: 46; anchors.fill: bar }
}
