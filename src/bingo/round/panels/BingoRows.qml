import QtQuick
import Brivana

// A list of winners, places or prizes, with what to show while it has none.
Item {
    id: root
    property alias emptyText: empty.text
    property alias scroll: scroll
    property alias rows: rows
    readonly property real rowWidth: width - 16

    Scroller {
        id: scroll
        anchors.fill: parent
        Column { id: rows; y: 6; width: root.rowWidth; spacing: 14 }
    }
    Column {
        visible: rows.children.length === 0
        anchors.centerIn: parent
        spacing: 12
        Picture { source: "icons/trophy"; size: 150; opacity: 0.55; anchors.horizontalCenter: parent.horizontalCenter }
        Body { id: empty; width: root.width - 50; size: Math.max(36, root.width / 17); color: Style.lilac }
    }
}
