import QtQuick
import Brivana

// A small diagram of each payline.
Scroller {
    id: root
    // For each line, the row that it crosses on each reel.
    property var paylines: []

    // A few lines get fewer columns of bigger diagrams, to fill the page; a hundred scroll at the smallest size.
    readonly property var fit: {
        const count = Math.max(1, paylines.length)
        let best = {columns: 10, zoom: 1}
        for (let columns = 1; columns <= 10; ++columns) {
            const rows = Math.ceil(count / columns)
            const zoom = Math.min(2, (width + grid.spacing) / (columns * (145 + grid.spacing)),
                                  (height + grid.spacing) / (rows * (152 + grid.spacing)))
            if (zoom > best.zoom) best = {columns: columns, zoom: zoom}
        }
        return best
    }

    Grid {
        id: grid
        columns: root.fit.columns
        spacing: 16
        x: Math.max(0, (root.width - width) / 2)
        y: Math.max(0, (root.height - height) / 2)

        Repeater {
            // Built when the page is first seen: a machine can have a hundred lines.
            model: root.visible ? root.paylines.length : 0

            Well {
                id: diagram
                readonly property var rows: root.paylines[index] ?? []
                readonly property real zoom: root.fit.zoom
                width: 145 * zoom; height: 152 * zoom; radius: 18 * zoom

                Title { text: index + 1; size: 36 * diagram.zoom; y: 6 * diagram.zoom; width: parent.width }
                Repeater {
                    model: 15
                    Rectangle {
                        x: (11 + index % 5 * 25) * diagram.zoom; y: (58 + Math.floor(index / 5) * 28) * diagram.zoom
                        width: 22 * diagram.zoom; height: 25 * diagram.zoom
                        color: diagram.rows[index % 5] === Math.floor(index / 5) ? Style.gold : "#3d1a85"
                    }
                }
            }
        }
    }
}
