import QtQuick
import Brivana

// A small diagram of each payline.
Scroller {
    id: root
    // For each line, the row that it crosses on each reel.
    property var paylines: []

    Grid {
        columns: 10
        spacing: 16

        Repeater {
            // Built when the page is first seen: a machine can have a hundred lines.
            model: root.visible ? root.paylines.length : 0

            Well {
                id: diagram
                readonly property var rows: root.paylines[index] ?? []
                width: 145; height: 152; radius: 18

                Title { text: index + 1; size: 36; y: 6; width: parent.width }
                Repeater {
                    model: 15
                    Rectangle {
                        x: 11 + index % 5 * 25; y: 58 + Math.floor(index / 5) * 28
                        width: 22; height: 25
                        color: diagram.rows[index % 5] === Math.floor(index / 5) ? Style.gold : "#3d1a85"
                    }
                }
            }
        }
    }
}
