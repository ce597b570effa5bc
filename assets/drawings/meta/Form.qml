import QtQuick
import QtQuick.Shapes
import Brivana

// An outline in SVG notation, filled with a colour that darkens from `from` down to `to`.
Shape {
    id: root
    property alias path: outline.path
    property color tint
    property color foot: Qt.darker(tint, 1.35)
    property color edge: Qt.darker(tint, 1.9)
    property real edgeWidth: 3
    property real from: 0
    property real to: parent?.height ?? 0

    antialiasing: true

    ShapePath {
        strokeColor: root.edge
        strokeWidth: root.edgeWidth
        joinStyle: ShapePath.RoundJoin
        capStyle: ShapePath.RoundCap
        fillGradient: LinearGradient {
            y1: root.from; y2: root.to
            GradientStop { position: 0; color: Qt.lighter(root.tint, 1.15) }
            GradientStop { position: 1; color: root.foot }
        }
        PathSvg { id: outline }
    }
}
