import QtQuick
import Brivana

// A prize table. Give it a width; it is as tall as its rows.
Item {
    id: root
    property int limit: 5
    property real rowHeight: 92
    property alias spacing: rows.spacing
    property alias payoutItemParent: rows
    readonly property Component payoutItemPrefab: PayoutDisplayItem { width: root.width; height: root.rowHeight }

    implicitWidth: 540
    implicitHeight: rows.height

    Column { id: rows; spacing: 10 }
}
