import QtQuick
import Brivana

// The head of a column, in the colour of its balls.
Slab {
    id: root
    property int column

    tint: ["#e63939", "#f5a01f", "#35b93a", "#2a9df4", "#a04cf0"][column]
    radius: Math.min(width, height) * 0.24
    gloss: 0.4
    lip: 6

    Title {
        anchors.fill: parent
        text: "BINGO"[root.column]
        size: Math.min(root.width, root.height) * 0.78
        outlineColor: Qt.darker(root.tint, 2.8)
    }
}
