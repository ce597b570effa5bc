import QtQuick
import Brivana

// A prize as a row of icons with amounts. It shrinks to fit the room that it is given.
Item {
    id: root
    property real size: 115
    property int fontSize: 45
    property bool spacingWithPluses: false
    // "stacked" writes the amount on the foot of its icon, "inline" beside it, and "tile" on a named card.
    property string look: "stacked"
    property int horizontalAlignment: Qt.AlignHCenter
    // Items beyond this many start another line.
    property int columns: 99
    property alias prizingItemParent: grid
    readonly property Component prizingItemPrefab: PrizingDisplayItem {
        id: item
        size: root.size
        look: root.look
        transform: Translate { x: grid.placed.indexOf(item) >= grid.lastLine ? grid.lastLineShift : 0 }
    }

    implicitWidth: grid.width
    implicitHeight: Math.max(size, grid.height)

    Grid {
        id: grid
        // A Grid starts every line at its left; a short last line is centred under the full ones instead.
        readonly property var placed: Array.prototype.filter.call(children, c => c.visible && c.width > 0 && c.height > 0)
        readonly property int lastLine: Math.floor((placed.length - 1) / Math.max(1, columns)) * columns
        readonly property real lastLineShift: lastLine > 0 && root.horizontalAlignment === Qt.AlignHCenter
                                              ? (width - placed[placed.length - 1].x - placed[placed.length - 1].width) / 2 : 0

        columns: root.columns
        spacing: root.size * 0.16
        x: root.horizontalAlignment === Qt.AlignLeft ? 0
         : (root.width - width * scale) / (root.horizontalAlignment === Qt.AlignRight ? 1 : 2)
        y: (root.height - height) / 2
        transformOrigin: Item.Left
        scale: Math.min(1, root.width / Math.max(1, width), root.height / Math.max(1, height))
    }
}
