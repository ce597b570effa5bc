import QtQuick
import QtQuick.Shapes
import "Outlines.js" as Outlines

// One layer of a landscape: a skyline that is filled down to the bottom, with light on its edge.
Shape {
    id: root
    property string outline: "hills"
    property real base
    property real rise
    property int seed: 1
    property color tint
    property color crest: tint
    property color foot: Qt.darker(tint, 1.35)
    readonly property var skyline: Outlines.skylines[outline](seed).map(([x, y]) => Qt.point(x, base - y * rise))

    width: 1600
    height: 900

    ShapePath {
        strokeWidth: 2
        strokeColor: Qt.alpha(Qt.lighter(root.crest, 1.3), 0.6)
        joinStyle: ShapePath.RoundJoin
        fillGradient: LinearGradient {
            y1: root.base - root.rise; y2: root.base + 110
            GradientStop { position: 0; color: root.crest }
            GradientStop { position: 0.35; color: root.tint }
            GradientStop { position: 1; color: root.foot }
        }
        PathPolyline { path: [Qt.point(-400, root.base), ...root.skyline, Qt.point(2000, root.base), Qt.point(2000, 910), Qt.point(-400, 910)] }
    }
}
