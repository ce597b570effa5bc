import QtQuick
import Brivana

// A floor in perspective. The room shows it about twice as wide.
Furnishing {
    id: root
    readonly property var rows: [0, 34, 76, 128, 192, 272, 400]
    readonly property int columns: 40
    readonly property color light: byCut(Qt.lighter(wood, 1.35), Qt.tint("#efe6d6", Qt.alpha(accent, 0.25)), Qt.tint(wall, "#70ffffff"))
    readonly property color dark: byCut(Qt.lighter(wood, 1.15), Qt.tint(wood, Qt.alpha(cloth, 0.3)), Qt.tint(wall, Qt.alpha(cloth, 0.6)))

    function corner(column, row) { return `${1000 + (column - columns / 2) * (52 + rows[row] * 0.17)} ${rows[row]}` }

    function darkTiles() {
        let path = ""
        for (let row = 0; row < rows.length - 1; ++row)
            for (let column = cut === "straight" ? 0 : row % 2; column < columns; column += 2)
                path += `M${corner(column, row)} L${corner(column + 1, row)} `
                    + `L${corner(column + 1, row + 1)} L${corner(column, row + 1)} Z `
        return path
    }

    Rectangle { anchors.fill: parent; color: root.light }
    Form { path: root.darkTiles(); tint: root.dark; foot: tint; edge: Qt.darker(root.dark, 1.25); edgeWidth: 1.5 }
    Rectangle {
        width: parent.width; height: 130
        gradient: Gradient {
            GradientStop { position: 0; color: "#70000000" }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
