import QtQuick
import QtQuick.Shapes
import Brivana

// A round light that fades to nothing at its edge.
Shape {
    id: root
    property color tint: "white"

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: root.width / 2; centerY: root.height / 2; centerRadius: root.width / 2
            focalX: centerX; focalY: centerY
            GradientStop { position: 0; color: root.tint }
            GradientStop { position: 0.35; color: Qt.alpha(root.tint, root.tint.a * 0.55) }
            GradientStop { position: 0.7; color: Qt.alpha(root.tint, root.tint.a * 0.14) }
            GradientStop { position: 1; color: Qt.alpha(root.tint, 0) }
        }
        PathAngleArc { centerX: root.width / 2; centerY: root.height / 2; radiusX: centerX; radiusY: centerY; sweepAngle: 360 }
    }
}
