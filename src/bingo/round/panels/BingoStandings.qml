import QtQuick
import Brivana

// A list of the side panel, with a medal pinned to each of its first three rows.
BingoRows {
    id: root
    readonly property var ribbons: Array.from(medals.children).filter(child => child instanceof Picture)

    Item {
        anchors.fill: parent
        clip: true
        Item {
            id: medals
            y: root.rows.y - root.scroll.contentY
            Repeater {
                model: 3
                Picture {
                    required property int index
                    visible: false
                    source: "bingoround/medal_" + (index + 1)
                    size: 52
                    y: root.rows.children[index]?.y ?? 0
                }
            }
        }
    }
}
