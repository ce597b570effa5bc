import QtQuick
import QtQuick.Layouts
import Brivana

ContentItem {
    caption: "Banner"
    implicitWidth: 640
    implicitHeight: 1000
    radius: 44
    countdownSize: 52
    Layout.fillHeight: true

    Sparkles { rate: 3; anchors { fill: parent; margins: 50 } }
}
