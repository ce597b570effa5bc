import QtQuick
import QtQuick.Shapes
import Brivana

// Rays that fade out at their ends.
Shape {
    id: root
    property color tint: "white"
    property int count: 14
    readonly property real reach: width / 2

    function tip(turn) {
        return Qt.point(reach * (1 + Math.cos(turn * 2 * Math.PI / count)), reach * (1 + Math.sin(turn * 2 * Math.PI / count)))
    }

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: root.reach; centerY: root.reach; centerRadius: root.reach * 0.97
            focalX: centerX; focalY: centerY
            GradientStop { position: 0; color: root.tint }
            GradientStop { position: 1; color: Qt.alpha(root.tint, 0) }
        }
        PathMultiline {
            readonly property point center: Qt.point(root.reach, root.reach)
            paths: Array.from({length: root.count}, (_, ray) => [center, root.tip(ray), root.tip(ray + 0.5), center])
        }
    }
}
