import QtQuick
import Brivana
import ".."

// A pattern over its rectangle: "stripes", "dots", "diamonds" or "ornaments". It repeats every two steps.
Item {
    id: root
    required property Furnishing piece
    property color tint: piece.accent
    property real step: 50
    readonly property int columns: Math.ceil(width / step) + 1

    clip: true

    Repeater {
        model: root.columns * (Math.ceil(root.height / root.step) + 1)
        Item {
            id: knot
            required property int index
            readonly property int column: index % root.columns
            readonly property int row: index / root.columns
            readonly property bool striped: root.piece.pattern === "stripes"
            readonly property bool ornate: root.piece.pattern === "ornaments"
            readonly property bool shown: (striped ? column : column + row) % 2 === 1
            x: column * root.step
            y: row * root.step
            visible: shown

            Rectangle {
                visible: !knot.ornate
                width: root.step * (root.piece.pattern === "diamonds" ? 0.8 : 0.5)
                height: knot.striped ? root.step : width
                x: -width / 2; y: -height / 2
                radius: root.piece.pattern === "dots" ? width / 2 : 0
                rotation: root.piece.pattern === "diamonds" ? 45 : 0
                antialiasing: !knot.striped
                color: root.tint
            }
            Emoji {
                glyph: knot.ornate && knot.shown ? root.piece.glyph : ""; size: root.step * 0.9
                x: -size / 2; y: x
            }
        }
    }
}
