import QtQuick
import Brivana

ContentItem {
    caption: "Banner"
    implicitWidth: 620
    implicitHeight: 940
    radius: 44
    countdownSize: 52

    Sparkles { rate: 3; anchors { fill: parent; margins: 50 } }
}
