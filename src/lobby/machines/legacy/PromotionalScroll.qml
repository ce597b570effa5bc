import QtQuick
import Brivana

// Its children are the tiles, each `perSize` wide. It needs eight more of them than fit in view.
Item {
    id: root
    default property alias tiles: strip.data
    readonly property Item content: strip
    property real perSize: 400
    property real speed: -60
    readonly property real minPos: -4 * perSize
    readonly property real maxPos: 4 * perSize
    readonly property bool m_isDragged: drag.active

    clip: true

    Row {
        id: strip
        parent: root
        x: (root.width - width) / 2

        DragHandler { id: drag; yAxis.enabled: false }
    }
}
