import QtQuick
import Brivana

// One tab of the inbox screen.
Item {
    readonly property Item holder: list
    readonly property Item emptyMarker: empty
    property alias emptyPicture: empty.picture
    property alias emptyText: empty.text

    anchors.fill: parent
    visible: false

    Scroller {
        id: scroller
        anchors.fill: parent
        Column { id: list; y: 8; width: scroller.width - 26; spacing: 22 }
    }
    EmptyState { id: empty; visible: false; anchors { centerIn: parent; verticalCenterOffset: list.height / 2 } }
}
