import QtQuick
import Brivana

Overlay {
    property var m_plates: Array.from({length: plates.count}, (_, index) => plates.itemAt(index))
    property alias m_progress: progress
    property alias closeButton: close

    Backdrop { source: "shell/stage" }
    Heading { id: heading; text: "LUCKY PLATES"; width: parent.width; y: 40 }
    Title { id: progress; size: 60; height: 90; anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom; topMargin: 10 } }
    Grid {
        anchors { centerIn: parent; verticalCenterOffset: 120 }
        columns: 5
        spacing: 24
        Repeater { id: plates; model: 10; GroupedItem {} }
    }
    CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: 40 } }
}
